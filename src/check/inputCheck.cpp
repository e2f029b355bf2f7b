// The walk of the check of all input.
#include "check/inputCheck.h"

#include <algorithm>

#include "data/pagePacking.h"
#include "check/validateField.h"

namespace check {

bool LimitChecksOff(const data::InputData& data) {
  const data::Alternative* first = data::AlternativeAt(data, 1, 1);
  const data::Page* page = first != nullptr ? data::PageAt(*first, 1) : nullptr;
  if (page == nullptr) return false;
  data::ValueBuffer values;
  data::UnpackPage(*page, values);
  return values[6].View() == kLimitOverrideCode;
}

FieldCheck BulkCheck(const data::InputData& data, bool metricUnits) {
  return {.fieldNumber = 1, .interactive = false, .checkLimits = !LimitChecksOff(data), .metricUnits = metricUnits};
}

bool CheckPage(const data::InputData& data, const FieldCheck& bulk, const PagePlace& place, data::ValueBuffer& values,
               const std::function<bool(const InputFault&)>& report) {
  const auto& screen = data::ScreenOf(data, place.screen);
  const int fields = std::min({static_cast<int>(screen.fieldCount), static_cast<int>(screen.fields.size()),
                               static_cast<int>(data::kValueEntries) - 1});
  const auto& alternative = data::ScreenDataOf(data, place.screen).alternatives[static_cast<size_t>(place.alternative - 1)];
  data::UnpackPage(alternative.pages[static_cast<size_t>(place.page - 1)], values);
  bool fieldFailed = false;
  for (int f = 1; f <= fields; ++f) {
    FieldCheck fieldCheck = bulk;
    fieldCheck.fieldNumber = f;
    FieldVerdict verdict = ValidateValue(data.description, screen.fields[static_cast<size_t>(f - 1)],
                                         values[static_cast<size_t>(f)].View(), fieldCheck);
    if (!verdict.Failed()) continue;
    fieldFailed = true;
    if (!report({.screen = place.screen, .alternative = place.alternative, .page = place.page, .field = f,
                 .message = std::move(*verdict.fault), .rules = std::nullopt}))
      return false;
  }
  if (fieldFailed) return true;
  for (const RuleGroup& group : UnmetRuleGroups(screen, values))
    if (!report({.screen = place.screen, .alternative = place.alternative, .page = place.page, .field = 0,
                 .message = {}, .rules = group}))
      return false;
  return true;
}

void ForEveryPage(const data::InputData& data, const std::function<bool(const PagePlace&)>& visit) {
  const int screenCount = static_cast<int>(data.screens.size());
  for (int s = 2; s <= screenCount; ++s) {
    const auto& alternatives = data::ScreenDataOf(data, s).alternatives;
    for (int a = 1; a <= static_cast<int>(alternatives.size()); ++a) {
      const int pages = static_cast<int>(alternatives[static_cast<size_t>(a - 1)].pages.size());
      for (int p = 1; p <= pages; ++p)
        if (!visit({s, a, p})) return;
    }
  }
}

int CheckEveryPage(const data::InputData& data, bool metricUnits, const InputCheckHandlers& handlers) {
  const FieldCheck bulk = BulkCheck(data, metricUnits);
  int faults = 0;
  const std::function<bool(const InputFault&)> report = [&](const InputFault& fault) {
    ++faults;
    return !handlers.onFault || handlers.onFault(fault);
  };
  data::ValueBuffer values;
  ForEveryPage(data, [&](const PagePlace& place) {
    if (handlers.onPage) handlers.onPage(place.page);
    return CheckPage(data, bulk, place, values, report);
  });
  return faults;
}

std::optional<InputFault> FirstInputFault(const data::InputData& data, bool metricUnits,
                                          const std::function<void(int page)>& onPage) {
  std::optional<InputFault> first;
  CheckEveryPage(data, metricUnits, {.onFault = [&first](const InputFault& fault) {
                                    first = fault;
                                    return false;
                                  },
                                  .onPage = onPage});
  return first;
}

}  // namespace check

// The walk of the check of all input.
#include "inputCheck.h"

#include <algorithm>

#include "data/pagePacking.h"
#include "validateField.h"

namespace editor {

// Without that alternative or page the answer is false, so the limits stay checked. The page is
// unpacked into a buffer of its own, which leaves the editor's current values alone.
bool LimitChecksOff(const data::InputData& data) {
  const data::Alternative* first = data::AlternativeAt(data, 1, 1);
  const data::Page* page = first != nullptr ? data::PageAt(*first, 1) : nullptr;
  if (page == nullptr) return false;
  data::ValueBuffer values;
  data::UnpackPage(*page, values);
  return values[6].View() == kLimitOverrideCode;
}

int CheckEveryPage(ui::Toolkit& tk, const data::InputData& data, root::RootBlock& root, const InputCheckHandlers& handlers) {
  // The override is looked up once, before the walk, and holds for every screen; only the field
  // number changes from check to check.
  const FieldCheck bulk{.fieldNumber = 1, .interactive = false, .checkLimits = !LimitChecksOff(data)};
  int faults = 0;
  // Counts the fault before asking the handler, so the fault that ends the walk is included in the
  // result. Without a handler the walk goes on and only counts.
  auto report = [&](const InputFault& fault) {
    ++faults;
    return !handlers.onFault || handlers.onFault(fault);
  };
  data::ValueBuffer values;
  const int screenCount = static_cast<int>(data.screens.size());
  for (int s = 2; s <= screenCount; ++s) {
    // Field f has its record at index f - 1 but its value at index f, so the value buffer can
    // serve one field fewer than it has entries.
    const auto& screen = data::ScreenOf(data, s);
    const int fields = std::min({static_cast<int>(screen.fieldCount), static_cast<int>(screen.fields.size()),
                                 static_cast<int>(data::kValueEntries) - 1});
    const auto& alternatives = data::ScreenDataOf(data, s).alternatives;
    for (int a = 1; a <= static_cast<int>(alternatives.size()); ++a) {
      const auto& pages = alternatives[static_cast<size_t>(a - 1)].pages;
      for (int p = 1; p <= static_cast<int>(pages.size()); ++p) {
        if (handlers.onPage) handlers.onPage(p);
        data::UnpackPage(pages[static_cast<size_t>(p - 1)], values);
        bool fieldFailed = false;
        for (int f = 1; f <= fields; ++f) {
          FieldCheck check = bulk;
          check.fieldNumber = f;
          if (!ValidateField(tk, data.description, root, screen.fields[static_cast<size_t>(f - 1)],
                             values[static_cast<size_t>(f)].View(), check))
            continue;
          fieldFailed = true;
          // The message is copied into the fault at once, because the next failing field leaves
          // its own in the same place of the root's block.
          if (!report({.screen = s, .alternative = a, .page = p, .field = f, .message = root.Get(root::RootBlock::message).Str(), .rules = std::nullopt}))
            return faults;
        }
        if (fieldFailed) continue;
        // The rules look at the values just unpacked for this page. Field 0 and an empty message
        // tell such a fault from a field's.
        for (const RuleGroup& group : UnmetRuleGroups(screen, values))
          if (!report({.screen = s, .alternative = a, .page = p, .field = 0, .message = {}, .rules = group})) return faults;
      }
    }
  }
  return faults;
}

std::optional<InputFault> FirstInputFault(ui::Toolkit& tk, const data::InputData& data, root::RootBlock& root,
                                          const std::function<void(int page)>& onPage) {
  std::optional<InputFault> first;
  // Returning false ends the walk at once, so no later fault can replace the one kept here.
  CheckEveryPage(tk, data, root, {.onFault = [&first](const InputFault& fault) {
                                    first = fault;
                                    return false;
                                  },
                                  .onPage = onPage});
  return first;
}

}  // namespace editor

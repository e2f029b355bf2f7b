// The input rules over the marks of a rule and the values of a page.
#include "check/inputRules.h"

#include <algorithm>

namespace check {
namespace {

using description::InputRule;
using description::ScreenDef;

// Fields a rule can speak of on this screen: its first fieldCount, never
// past what the 20 bytes mark or the value buffer holds.
int MarkableFields(const ScreenDef& screen) {
  return std::min({static_cast<int>(screen.fieldCount), kRuleFieldLimit, static_cast<int>(data::kValueEntries) - 1});
}

bool Filled(const data::ValueBuffer& values, int n) { return !values[static_cast<size_t>(n)].Empty(); }

}  // namespace
RuleMark FieldMark(const InputRule& rule, int n) {
  if (n < 1 || n > kRuleFieldLimit) return RuleMark::kNone;
  const uint8_t byte = rule.ruleBytes[static_cast<size_t>((n - 1) / 4)];
  const int shift = 6 - 2 * ((n - 1) % 4);
  const int pair = (byte >> shift) & 3;
  if ((pair & 2) != 0) return RuleMark::kRequired;
  if ((pair & 1) != 0) return RuleMark::kExcluded;
  return RuleMark::kNone;
}

std::vector<MarkedField> MarkedFields(const ScreenDef& screen, const InputRule& rule) {
  std::vector<MarkedField> marked;
  const int fields = std::min(MarkableFields(screen), static_cast<int>(screen.fields.size()));
  for (int n = 1; n <= fields; ++n)
    if (const RuleMark mark = FieldMark(rule, n); mark != RuleMark::kNone) marked.push_back({n, mark});
  return marked;
}

bool IsSeparator(const ScreenDef& screen, const InputRule& rule) {
  const int fields = MarkableFields(screen);
  for (int n = 1; n <= fields; ++n)
    if (FieldMark(rule, n) != RuleMark::kNone) return false;
  return true;
}

bool RuleMet(const ScreenDef& screen, const InputRule& rule, const data::ValueBuffer& values) {
  const int fields = MarkableFields(screen);
  for (int n = 1; n <= fields; ++n) {
    const RuleMark mark = FieldMark(rule, n);
    if (mark == RuleMark::kRequired && !Filled(values, n)) return false;
    if (mark == RuleMark::kExcluded && Filled(values, n)) return false;
  }
  return true;
}

std::vector<RuleGroup> UnmetRuleGroups(const ScreenDef& screen, const data::ValueBuffer& values) {
  std::vector<RuleGroup> unmet;
  const int count = static_cast<int>(screen.rules.size());
  int first = 1;
  bool met = false;
  auto endGroup = [&](int last) {
    if (last >= first && !met) unmet.push_back({first, last});
    first = last + 2;
    met = false;
  };
  for (int r = 1; r <= count; ++r) {
    const InputRule& rule = screen.rules[static_cast<size_t>(r - 1)];
    if (IsSeparator(screen, rule)) {
      endGroup(r - 1);
    } else if (!met && RuleMet(screen, rule, values)) {
      met = true;
    }
  }
  endGroup(count);
  return unmet;
}

std::optional<RuleGroup> FirstUnmetRuleGroup(const ScreenDef& screen, const data::ValueBuffer& values) {
  const auto unmet = UnmetRuleGroups(screen, values);
  if (unmet.empty()) return std::nullopt;
  return unmet.front();
}

}  // namespace check

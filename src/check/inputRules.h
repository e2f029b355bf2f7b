// The input rules of a screen: each rule marks fields that must be filled in
// and fields that must stay empty; separators divide the rules into groups,
// and a page passes when every group has at least one rule it meets.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/inputData.h"
#include "description/programDescription.h"

namespace check {

// A rule's 20 bytes hold two bits for each of fields 1 to 80.
inline constexpr int kRuleFieldLimit = 80;

// How the rules window opens; also the words for an unmet group elsewhere.
inline constexpr std::string_view kRuleGroupNotMet = "One of the possible input rules has not been met.";

enum class RuleMark : uint8_t { kNone, kExcluded, kRequired };

// Field n (from 1) as the rule marks it: the higher bit of its pair requires
// it, the lower one excludes it, and required wins when both are set. Fields
// outside 1 to 80 are never marked.
RuleMark FieldMark(const description::InputRule& rule, int n);

// The fields of the screen the rule marks, in order.
struct MarkedField {
  int field = 0;
  RuleMark mark = RuleMark::kNone;
};
std::vector<MarkedField> MarkedFields(const description::ScreenDef& screen, const description::InputRule& rule);

// A rule that marks none of the screen's first fieldCount fields.
bool IsSeparator(const description::ScreenDef& screen, const description::InputRule& rule);

// Every field the rule requires has a text, every field it excludes has none.
bool RuleMet(const description::ScreenDef& screen, const description::InputRule& rule,
             const data::ValueBuffer& values);

// A group of rules by their numbers (from 1), first to last inclusive.
struct RuleGroup {
  int firstRule = 1;
  int lastRule = 1;
  friend bool operator==(const RuleGroup&, const RuleGroup&) = default;
};

// The groups of the page (its values in `values`) that none of their rules
// meets, in order. A group without rules (separators in a row, or at either
// end) has nothing to meet and passes, as a screen without rules does.
std::vector<RuleGroup> UnmetRuleGroups(const description::ScreenDef& screen, const data::ValueBuffer& values);
std::optional<RuleGroup> FirstUnmetRuleGroup(const description::ScreenDef& screen, const data::ValueBuffer& values);

}  // namespace check

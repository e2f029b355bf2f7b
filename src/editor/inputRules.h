// The input rules of a screen: each rule marks fields that must be filled in
// and fields that must stay empty; separators divide the rules into groups,
// and a page passes when every group has at least one rule it meets. Also
// the "INPUT RULES" window that shows an unmet group.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/inputData.h"
#include "description/programDescription.h"
#include "ui/toolkit.h"

namespace editor {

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

// The window over the whole screen for one group: the fields a rule
// requires on the left, those it excludes on the right, filled ones bright
// and empty ones dim (at most 15 a column), one rule at a time with PgUp and
// PgDn going round the group, until Esc. currentField becomes the first
// field other than field 1 that the last rule shown marks, or 1. Nothing is
// shown (and currentField is left) when the screen cannot be saved.
void ShowInputRules(ui::Toolkit& tk, const description::ScreenDef& screen, const data::ValueBuffer& values,
                    RuleGroup group, int& currentField);

}  // namespace editor

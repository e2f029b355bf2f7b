// The input rules over marks and page values.
#include "check/inputRules.h"

#include <gtest/gtest.h>

#include <vector>

#include "check/ruleFixture.h"

namespace rules_test {
namespace {

using check::RuleGroup;
using check::RuleMark;

TEST(FieldMarkTest, PairsByFieldWithRequiredWinning) {
  description::InputRule rule;
  rule.ruleBytes[0] = 0b10'01'11'00;  // fields 1 required, 2 excluded, 3 both, 4 none
  rule.ruleBytes[19] = 0b00'00'00'10;  // field 80 required
  EXPECT_EQ(check::FieldMark(rule, 1), RuleMark::kRequired);
  EXPECT_EQ(check::FieldMark(rule, 2), RuleMark::kExcluded);
  EXPECT_EQ(check::FieldMark(rule, 3), RuleMark::kRequired);
  EXPECT_EQ(check::FieldMark(rule, 4), RuleMark::kNone);
  EXPECT_EQ(check::FieldMark(rule, 80), RuleMark::kRequired);
  description::InputRule all;
  all.ruleBytes.fill(0xFF);
  for (int n : {0, 81, 84, 125}) EXPECT_EQ(check::FieldMark(all, n), RuleMark::kNone) << n;
}

TEST(InputRulesTest, GroupsAreMetWhenOneOfTheirRulesIs) {
  // A | separator | B C, on five fields.
  const auto a = Rule({1}, {2});
  const auto b = Rule({3});
  const auto c = Rule({4}, {5});
  const auto abc = ScreenOf(5, {a, kSeparator, b, c});
  struct Row {
    const char* what;
    description::ScreenDef screen;
    std::vector<int> filled;
    std::vector<RuleGroup> unmet;
  };
  const Row rows[] = {
      {"A and B", abc, {1, 3}, {}},
      {"A and C", abc, {1, 4}, {}},
      {"A alone", abc, {1}, {{3, 4}}},
      {"C broken by 5", abc, {1, 4, 5}, {{3, 4}}},
      {"B without A", abc, {3}, {{1, 1}}},
      {"nothing", abc, {}, {{1, 1}, {3, 4}}},
      {"no rules", ScreenOf(5, {}), {}, {}},
      // Marks beyond the field count make a separator.
      {"beyond fieldCount", ScreenOf(2, {Rule({1}), Rule({3, 4}), Rule({2})}), {1}, {{3, 3}}},
      {"both bits require", ScreenOf(2, {[] { description::InputRule r; Mark(r, 2, 3); return r; }()}), {}, {{1, 1}}},
      // Groups without rules have nothing to meet.
      {"leading and double separators", ScreenOf(2, {kSeparator, Rule({1}), kSeparator, kSeparator}), {1}, {}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(check::UnmetRuleGroups(row.screen, Filled(row.filled)), row.unmet) << row.what;
    EXPECT_EQ(check::FirstUnmetRuleGroup(row.screen, Filled(row.filled)).has_value(), !row.unmet.empty()) << row.what;
  }
}

TEST(InputRulesTest, FieldsPastEightyAreNeverMarked) {
  // Every bit set: fields 1 to 80 required; 81 to 125 are not the rule's.
  description::InputRule all;
  all.ruleBytes.fill(0xFF);
  const auto screen = ScreenOf(125, {all});
  std::vector<int> first80;
  for (int n = 1; n <= 80; ++n) first80.push_back(n);
  EXPECT_TRUE(check::UnmetRuleGroups(screen, Filled(first80)).empty());
  EXPECT_TRUE(check::IsSeparator(screen, kSeparator));
}

}  // namespace
}  // namespace rules_test

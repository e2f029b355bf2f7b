// The input rules over marks and page values, and their window.
#include "editor/inputRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorFixture.h"
#include "text/textRoutines.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using editor::RuleGroup;
using editor::RuleMark;

// Sets the pair of field n: 2 required, 1 excluded, 3 both.
void Mark(description::InputRule& rule, int n, int pair) {
  // Four fields share a byte, the first of them in its top two bits. Field 6 with pair 1 goes to
  // byte 5 / 4 = 1 and shifts by 6 - 2 * 1 = 4, giving 0x10. The OR keeps the marks of the other
  // three fields; n counts from 1.
  rule.ruleBytes[static_cast<size_t>((n - 1) / 4)] |= static_cast<uint8_t>(pair << (6 - 2 * ((n - 1) % 4)));
}

// Builds a rule from field numbers. Marks are OR-ed in, so a number given in both lists would end
// as pair 3, which counts as required.
description::InputRule Rule(std::vector<int> required, std::vector<int> excluded = {}) {
  description::InputRule rule;
  for (int n : required) Mark(rule, n, 2);
  for (int n : excluded) Mark(rule, n, 1);
  return rule;
}
// A rule without marks divides the groups, so it goes into a rule list between the alternatives of
// one group and those of the next.
const description::InputRule kSeparator{};

description::ScreenDef ScreenOf(int fields, std::vector<description::InputRule> rules) {
  description::ScreenDef screen;
  // The label carries the field's number, so the window tests can tell from the text alone which
  // fields were listed.
  for (int n = 1; n <= fields; ++n) screen.fields.push_back(Field("FIELD " + std::to_string(n), 5, 20, 5));
  // The count has to follow the field list, because marks above it do not count: a rule with no
  // mark at or below fieldCount acts as a separator.
  screen.fieldCount = static_cast<uint8_t>(fields);
  screen.rules = std::move(rules);
  screen.ruleCount = static_cast<uint8_t>(screen.rules.size());
  return screen;
}

// The buffer is indexed by the field number itself, from 1. Fields not listed stay empty, which
// the rules read as not filled in.
data::ValueBuffer Filled(std::vector<int> fields) {
  data::ValueBuffer values;
  for (int n : fields) values[static_cast<size_t>(n)] = "X";
  return values;
}

TEST(FieldMarkTest, PairsByFieldWithRequiredWinning) {
  description::InputRule rule;
  rule.ruleBytes[0] = 0b10'01'11'00;  // fields 1 required, 2 excluded, 3 both, 4 none
  rule.ruleBytes[19] = 0b00'00'00'10;  // field 80 required
  EXPECT_EQ(editor::FieldMark(rule, 1), RuleMark::kRequired);
  EXPECT_EQ(editor::FieldMark(rule, 2), RuleMark::kExcluded);
  EXPECT_EQ(editor::FieldMark(rule, 3), RuleMark::kRequired);
  EXPECT_EQ(editor::FieldMark(rule, 4), RuleMark::kNone);
  EXPECT_EQ(editor::FieldMark(rule, 80), RuleMark::kRequired);
  // With every bit set, a result of none can come only from the range check. Field 0 lies before
  // the first pair, and field 81 would need byte 80 / 4 = 20, one past the last byte, 19.
  description::InputRule all;
  all.ruleBytes.fill(0xFF);
  for (int n : {0, 81, 84, 125}) EXPECT_EQ(editor::FieldMark(all, n), RuleMark::kNone) << n;
}

// Rules between two separators are alternatives, and the screen passes when each group has at
// least one rule that is met. An unmet group is given as its first and last rule number, counted
// from 1 with the separators included: in abc the separator is rule 2, so B and C are {3, 4}.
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
  // A rule is met when its required fields are filled and its excluded ones are empty, so filling
  // 5 breaks C although 4 is there. In the fieldCount row, rule 2 marks just fields 3 and 4 of a
  // two-field screen and so splits rules 1 and 3 into two groups; as one group, field 1 would have
  // met it.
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
    EXPECT_EQ(editor::UnmetRuleGroups(row.screen, Filled(row.filled)), row.unmet) << row.what;
    // The short form must agree with the full list on whether anything is unmet.
    EXPECT_EQ(editor::FirstUnmetRuleGroup(row.screen, Filled(row.filled)).has_value(), !row.unmet.empty()) << row.what;
  }
}

TEST(InputRulesTest, FieldsPastEightyAreNeverMarked) {
  // Every bit set: fields 1 to 80 required; 81 to 125 are not the rule's.
  description::InputRule all;
  all.ruleBytes.fill(0xFF);
  const auto screen = ScreenOf(125, {all});
  // Fields 81 to 125 stay empty on purpose: if the rule reached past 80, they would be required
  // and the group would be unmet.
  std::vector<int> first80;
  for (int n = 1; n <= 80; ++n) first80.push_back(n);
  EXPECT_TRUE(editor::UnmetRuleGroups(screen, Filled(first80)).empty());
  EXPECT_TRUE(editor::IsSeparator(screen, kSeparator));
}

struct RulesWindowTest : EditorTest {
  // None of the rules in these tests leads to field 9, so a 9 left after the call shows that the
  // window did not move the cursor.
  int currentField = 9;
  description::ScreenDef screen;
};

namespace k = ui::key;

TEST_F(RulesWindowTest, ShowsTheGroupsRulesOneAtATimeGoingRound) {
  // Rule 1 stands before the group; the group is rules 2 and 3.
  screen = ScreenOf(5, {Rule({5}), Rule({1, 2}, {4}), Rule({3})});
  const std::string before = Screen();
  std::vector<std::string> shown;  // row 23, then the first entry of each column with its attributes
  auto seen = [&] {
    shown.push_back(text::TrimRight(Text(23, 2, 79), ' ').Str() + "|" + Text(8, 5, 12) + Attrs(8, 5, 12) + "|" +
                    Text(9, 5, 12) + Attrs(9, 5, 12) + "|" + Text(8, 45, 52) + Attrs(8, 45, 52));
  };
  std::vector<std::string> frame;
  input->Check([&] {
    for (int row : {1, 2, 3, 4, 5, 7, 24, 25}) frame.push_back(text::TrimRight(Text(row), ' ').Str());
    seen();
  });
  input->Extended(k::kPgDn - 128).Check(seen).Extended(k::kPgDn - 128).Check(seen).Extended(k::kPgUp - 128)
      .Check(seen).Key('X').Check(seen).Key(k::kEsc);
  editor::ShowInputRules(tk, screen, Filled({2, 4}), {2, 3}, currentField);

  const std::vector<std::string> expectedFrame = {
      "\xC9" + std::string(32, '\xCD') + " INPUT RULES " + std::string(33, '\xCD') + "\xBB",
      "\xBA One of the possible input rules has not been met.  One of the 2",
      "\xBA possible options is displayed below.  Use the PgUp and PgDn keys to display",
      "\xBA the other rules.  Fields that are currently filled in are displayed in high",
      "\xBA video, fields that are not filled in are shown in low video.",
      "\xBA   When the following are input...         These must NOT be input...",
      "",
      std::string(23, ' ') + "PgUp-previous rule  PgDn-next rule" + std::string(20, ' ') + "Esc",
  };
  ASSERT_EQ(frame.size(), expectedFrame.size());
  for (size_t i = 0; i < frame.size(); ++i) EXPECT_EQ(frame[i].substr(0, expectedFrame[i].size()), expectedFrame[i]) << i;

  const std::string line1 = std::string(32, '\xCD') + " Rule  1 of 2 " + std::string(32, '\xCD');
  const std::string rule2 = line1 + "|FIELD 1 DDDDDDDD|FIELD 2 BBBBBBBB|FIELD 4 BBBBBBBB";
  std::string rule3 = rule2;
  rule3.replace(rule3.find("1 of"), 1, "2");
  rule3.replace(rule3.find('|'), std::string::npos, "|FIELD 3 DDDDDDDD|        " + Attrs(9, 5, 12) + "|        " + Attrs(8, 45, 52));
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], rule2);
  EXPECT_EQ(shown[1].substr(0, rule3.find('|')), rule3.substr(0, rule3.find('|')));
  EXPECT_EQ(shown[1].substr(shown[1].find('|'), 9), "|FIELD 3 ");
  EXPECT_EQ(shown[2], rule2) << "PgDn on the last rule shows the first";
  EXPECT_EQ(shown[3], shown[1]) << "PgUp on the first rule shows the last";
  EXPECT_EQ(shown[4], shown[1]) << "another key changes nothing";
  EXPECT_EQ(test.speaker->tones.size(), 1u);
  // The last rule shown marks only field 3; the screen comes back as it was.
  EXPECT_EQ(currentField, 3);
  EXPECT_EQ(Screen(), before);
}

TEST_F(RulesWindowTest, ShowsFifteenEntriesAColumnAndLandsOnTheFirstMarkedFieldButOne) {
  // Field 1 and sixteen more required, field 20 excluded.
  std::vector<int> required{1};
  for (int n = 2; n <= 17; ++n) required.push_back(n);
  screen = ScreenOf(20, {Rule(required, {20})});
  std::vector<std::string> left;
  std::string right;
  input->Check([&] {
    for (int row = 8; row <= 23; ++row) left.push_back(text::TrimRight(Text(row, 5, 38), ' ').Str());
    right = text::TrimRight(Text(8, 45, 78), ' ').Str();
  }).Key(k::kEsc);
  editor::ShowInputRules(tk, screen, Filled({}), {1, 1}, currentField);
  ASSERT_EQ(left.size(), 16u);
  EXPECT_EQ(left[0], "FIELD 1");
  EXPECT_EQ(left[14], "FIELD 15");
  EXPECT_EQ(left[15].find("FIELD"), std::string::npos) << "the sixteenth and seventeenth are not shown";
  EXPECT_EQ(right, "FIELD 20");
  EXPECT_EQ(currentField, 2);
}

TEST_F(RulesWindowTest, RuleOfEveryBitOnAWideScreenListsOnlyFieldsToEighty) {
  // The screen has more fields than a rule has pairs, so the listing has to stop at 80 by itself
  // and not at the field count.
  description::InputRule all;
  all.ruleBytes.fill(0xFF);
  screen = ScreenOf(125, {all});
  input->Key(k::kEsc);
  editor::ShowInputRules(tk, screen, Filled({}), {1, 1}, currentField);
  EXPECT_EQ(currentField, 2);
  EXPECT_EQ(test.speaker->tones.size(), 0u);
}

TEST_F(RulesWindowTest, NoRoomForTheScreenCopyShowsNothing) {
  screen = ScreenOf(2, {Rule({2})});
  // A hundred bytes cannot hold the copy of the screen that the window puts back on closing. No
  // key is queued, because the call has to return before it waits for one.
  test.machine.heap = platform::HeapBudget(100);
  const std::string before = Screen();
  editor::ShowInputRules(tk, screen, Filled({}), {1, 1}, currentField);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(currentField, 9);
}

}  // namespace
}  // namespace editor_test

// The window of an unmet group of input rules.
#include "editor/inputRulesWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/ruleFixture.h"
#include "editorFixture.h"
#include "text/textRoutines.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using rules_test::Filled;
using rules_test::Rule;
using rules_test::ScreenOf;

struct RulesWindowTest : EditorTest {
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
  test.machine.heap = platform::HeapBudget(100);
  const std::string before = Screen();
  editor::ShowInputRules(tk, screen, Filled({}), {1, 1}, currentField);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(currentField, 9);
}

}  // namespace
}  // namespace editor_test

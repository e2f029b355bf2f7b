// The check of all input without the screen, and F10's check on it.
#include "check/inputCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/checkAllInput.h"
#include "editorScreens.h"
#include "text/textRoutines.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using check::InputFault;

// Screen 2 (ZONES: TEMP 0 to 100, KIND AB or CD, SIZE required) with the
// rule "TEMP and KIND together"; screen 1 with six fields, the sixth the
// place of the limit-override code.
description::DescriptionImage CheckImage() {
  auto image = EditorImage();
  auto& general = image.screens[0];
  for (const char* name : {"F3", "F4", "F5", "CODE"}) {
    description::FieldImage f;
    f.name = name;
    f.widthAndRequired = 4;
    f.column = 20;
    // The size is taken before the push, so the four fields land on rows 11 to 14.
    f.row = static_cast<uint8_t>(9 + general.fields.size());
    general.fields.push_back(f);
  }
  general.cards[0].fieldCount = 6;
  // The braces clear the rule, so fields other than those set next carry no mark.
  description::RuleBytes together{};
  together[0] = 0b1010'0000;  // fields 1 and 2 required
  image.screens[1].rules = {together};
  return image;
}

struct InputCheckTest : ScreenTest {
  void SetUp() override {
    EditorTest::SetUp();
    Load(CheckImage());
  }
  void Put(int s, int a, int p, std::string_view text) { SetPage(s, a, p, text); }
  bool Metric() const { return root.Get(root::RootBlock::metricUnits) != 0; }
  std::vector<InputFault> AllFaults() {
    std::vector<InputFault> faults;
    check::CheckEveryPage(*data, Metric(), {.onFault = [&](const InputFault& f) {
                                    faults.push_back(f);
                                    return true;
                                  },
                                  .onPage = {}});
    return faults;
  }
  static InputFault FieldFault(int s, int a, int p, int f, std::string message) {
    return {.screen = s, .alternative = a, .page = p, .field = f, .message = std::move(message), .rules = std::nullopt};
  }
  static InputFault RuleFault(int s, int a, int p) {
    return {.screen = s, .alternative = a, .page = p, .field = 0, .message = {}, .rules = check::RuleGroup{1, 1}};
  }
};

TEST_F(InputCheckTest, ReportsEveryFaultInOrderAlsoInAlternativesNotInUse) {
  Put(1, 1, 1, "C:\\DATA\\JOB/ABC");  // screen 1 is never examined
  Put(2, 1, 1, "50/AB/S");
  Put(2, 1, 2, "200/ZZ/S");  // two field faults; its rule is not looked at
  Put(2, 2, 1, "50//S");     // alternative 2 is not in use: still checked
  Put(2, 2, 2, "ABC/CD");
  ASSERT_EQ(data::AlternativeAt(*data, 2, 2)->inUse, 0);
  const std::vector<InputFault> expected = {
      FieldFault(2, 1, 2, 1, "HIGH LIMIT OF 100 EXCEEDED."),
      FieldFault(2, 1, 2, 2, "INVALID INPUT.  PRESS 'F3' FOR CHOICES."),
      RuleFault(2, 2, 1),
      FieldFault(2, 2, 2, 1, "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 0 TO 100"),
      FieldFault(2, 2, 2, 3, "SIZE IS REQUIRED."),
  };
  EXPECT_EQ(AllFaults(), expected);

  std::vector<int> pages;
  EXPECT_EQ(check::FirstInputFault(*data, Metric(), [&](int p) { pages.push_back(p); }), expected.front());
  EXPECT_EQ(pages, (std::vector<int>{1, 2})) << "the walk stops at the first fault";
  EXPECT_TRUE(root.Get(root::RootBlock::message).Empty()) << "the check reports, the editor shows";

  for (int p : {2}) Put(2, 1, p, "50/AB/S");
  Put(2, 2, 1, "50/CD/S");
  Put(2, 2, 2, "0/CD/S");
  EXPECT_EQ(check::FirstInputFault(*data, Metric()), std::nullopt);
}

TEST_F(InputCheckTest, OverrideCodeTurnsOffTheLimitChecksOnly) {
  struct Row {
    const char* code;
    bool off;
  };
  for (const Row& row : {Row{"+KQW", true}, Row{"+KQWX", false}, Row{"+KQ", false}, Row{"", false}}) {
    Put(1, 1, 1, std::string("C:\\DATA\\JOB/4////") + row.code);
    Put(2, 1, 1, "200/AB/S");
    Put(2, 1, 2, "ABC/AB/S");
    Put(2, 1, 3, "5/ZZ");
    EXPECT_EQ(check::LimitChecksOff(*data), row.off) << row.code;
    std::vector<int> failing;
    for (const auto& f : AllFaults()) failing.push_back(f.page * 10 + f.field);
    // Choices and required fields are tested whatever the code.
    const std::vector<int> expected = row.off ? std::vector<int>{32, 33} : std::vector<int>{11, 21, 32, 33};
    EXPECT_EQ(failing, expected) << row.code;
  }
}

TEST_F(InputCheckTest, FieldFaultIsShownAtItsPositionWithTheMessagePending) {
  Put(2, 1, 1, "50/AB/S");
  Put(2, 2, 1, "50/AB/S");
  Put(2, 2, 2, "50/AB/S");
  Put(2, 2, 3, "150/AB/S");
  data->currentScreen = 1;
  data->currentAlternative = 1;
  data->currentField = 2;
  EXPECT_TRUE(editor::CheckAllInput(*ctx));
  EXPECT_EQ(data->currentScreen, 2);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(data::AlternativeAt(*data, 2, 2)->currentPage, 3);
  EXPECT_EQ(data->currentField, 1);
  EXPECT_EQ(root.Get(root::RootBlock::message).Str(), "HIGH LIMIT OF 100 EXCEEDED.");
  EXPECT_EQ(Text(1, 62, 80), "Screen:   2 of    2");
  EXPECT_EQ(text::TrimRight(Text(3, 62, 80), ' ').Str(), "Room  :   3 of    3");
  EXPECT_EQ(test.speaker->tones.size(), 0u);
}

TEST_F(InputCheckTest, UnmetRuleShowsItsWindowAndLandsOnItsField) {
  // TEMP is empty while KIND is filled, which breaks the rule that they go together.
  Put(2, 1, 1, "/AB/S");
  data->currentScreen = 1;
  data->currentField = 2;
  std::string title;
  // The window waits for Esc, so its title has to be read while it is open; afterwards the screen
  // with the fault is drawn again.
  input->Check([&] { title = Text(1); }).Key(ui::key::kEsc);
  EXPECT_TRUE(editor::CheckAllInput(*ctx));
  EXPECT_NE(title.find(" INPUT RULES "), std::string::npos);
  EXPECT_EQ(data->currentScreen, 2);
  EXPECT_EQ(data->currentField, 2) << "the first marked field but field 1";
  EXPECT_EQ(test.speaker->tones.size(), 1u);
  // The window has already told the user, so nothing is left pending for the field editor.
  EXPECT_TRUE(root.Get(root::RootBlock::message).Empty());
  EXPECT_EQ(Text(1, 62, 80), "Screen:   2 of    2");
}

TEST_F(InputCheckTest, PassingInputLeavesThePositionAndShowsTheProgress) {
  Put(2, 1, 1, "50/AB/S");
  Put(2, 1, 2, "50/AB/S");
  data->currentScreen = 1;
  data->currentField = 2;
  EXPECT_FALSE(editor::CheckAllInput(*ctx));
  EXPECT_EQ(data->currentScreen, 1);
  EXPECT_EQ(data->currentField, 2);
  // The walk looked at page 2, yet the alternative's own current page must not move.
  EXPECT_EQ(data::AlternativeAt(*data, 2, 1)->currentPage, 1);
  // The mark of the last page looked at takes the prompt's last point.
  EXPECT_EQ(Text(23, 36, 45), "Editing..\x02");
  EXPECT_EQ(Attr(45, 23), tk.display.reverseAttr);
}

}  // namespace
}  // namespace editor_test

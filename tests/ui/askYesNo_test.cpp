/*
 * Runs ui::AskYesNo on an emulated screen and checks its box, its answers and what it leaves
 * behind. Most tests queue keys, clicks and checks on input before the call, because the call
 * waits for an answer; a queued check therefore sees the box while it is up. Comparing Screen()
 * before and after shows that the cells under the box are put back.
 */
#include "ui/askYesNo.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

const std::string kQuestion = "Replace the old file";  // 20 characters

TEST_F(ToolkitTest, AskYesNoLayout) {
  const std::string before = Screen();
  input
      ->Check([&] {
        // " ?" makes 22 characters: h = 11, box columns 24 to 56, rows 11 to 15.
        EXPECT_EQ(Char(23, 11), ' ');  // cleared one column beyond each side
        EXPECT_EQ(Char(57, 11), ' ');
        EXPECT_EQ(Char(24, 11), '\xC9');
        EXPECT_EQ(Char(56, 11), '\xBB');
        EXPECT_EQ(Char(24, 15), '\xC8');
        EXPECT_EQ(Char(56, 15), '\xBC');
        // The title centred on the top edge: (56 - 24) div 2 + 24 - 15 div 2.
        EXPECT_EQ(Text(11, 33, 47), " Answer Y or N ");
        EXPECT_EQ(Attrs(11, 24, 56), std::string(33, 'R'));
        // The 22 characters start at column 28 and end at 49; after one blank the default answer
        // stands at 51.
        EXPECT_EQ(Text(13, 28, 49), kQuestion + " ?");
        EXPECT_EQ(Attrs(13, 28, 49), std::string(22, 'B'));
        EXPECT_EQ(Text(13, 51, 51), "N");
        EXPECT_EQ(Attrs(13, 51, 51), "r");  // blinking default
        EXPECT_EQ(Text(15, 45, 51), "Yes  No");
        EXPECT_EQ(Attrs(15, 45, 51), "RRRRRRR");
        EXPECT_EQ(tk.mouseRows, (ui::KeySet{15, 25}));
      })
      .Key('y');
  EXPECT_TRUE(ui::AskYesNo(tk, kQuestion));
  EXPECT_EQ(Screen(), before);
}

TEST_F(ToolkitTest, AskYesNoAnswers) {
  struct Case {
    const char* name;
    bool extended;
    uint8_t byte;
    bool expected;
  };
  // Enter takes the default N, and Esc and F3 count as no too. F3 has to go in through Extended:
  // as a plain character, 61 is '='.
  for (const Case& c : {Case{"Y", false, 'Y', true}, Case{"y", false, 'y', true}, Case{"Enter", false, 13, false},
                        Case{"Esc", false, 27, false}, Case{"n", false, 'n', false}, Case{"F3", true, 61, false}}) {
    if (c.extended)
      input->Extended(c.byte);
    else
      input->Key(c.byte);
    EXPECT_EQ(ui::AskYesNo(tk, "Go on"), c.expected) << c.name;
  }
}

TEST_F(ToolkitTest, AskYesNoOddQuestionGetsABlankInFront) {
  // "Quits ?" is 7: " Quits ?", h = 4, at column 35, the "N" at 44.
  input->Check([&] { EXPECT_EQ(Text(13, 35, 44), " Quits ? N"); }).Key(13);
  EXPECT_FALSE(ui::AskYesNo(tk, "Quits"));
}

TEST_F(ToolkitTest, AskYesNoByMouse) {
  WithMouse();
  input->Click(45, 15).Idle();  // on "Yes"
  EXPECT_TRUE(ui::AskYesNo(tk, "Go on"));
  input->Click(50, 15).Idle();  // on "No"
  EXPECT_FALSE(ui::AskYesNo(tk, "Go on"));
}

TEST_F(ToolkitTest, AskYesNoWithAFullHeapIsNoAndShowsNothing) {
  // The budget is too small for the box, so the call returns before it reads a key. The 'y' goes
  // straight into the machine's keyboard, where Waiting() can tell that it is still there.
  test.machine.heap = platform::HeapBudget(100);
  test.machine.keyboard.PushCharacter('y');
  const std::string before = Screen();
  EXPECT_FALSE(ui::AskYesNo(tk, "Go on"));
  EXPECT_EQ(Screen(), before);
  EXPECT_TRUE(test.machine.keyboard.Waiting());  // the key was not read
}

}  // namespace

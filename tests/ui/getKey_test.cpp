#include "ui/getKey.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, GetKeyGivesOneByteCodes) {
  struct Case {
    const char* name;
    bool extended;
    uint8_t byte;
    int expected;
  };
  // An extended code comes back with 128 added, as F3 shows with 61 + 128 = 189. Ctrl-PgUp stays
  // at 132, since adding 128 would give 260, which does not fit in one byte.
  for (const Case& c : {Case{"a", false, 'a', 'A'}, Case{"z", false, 'z', 'Z'}, Case{"7", false, '7', '7'},
                        Case{"Esc", false, 27, 27}, Case{"F3", true, 61, 189}, Case{"Ctrl-PgUp", true, 132, 132},
                        Case{"Ctrl-PgDn", true, 118, 246}, Case{"Shift-Tab", true, 15, 143},
                        Case{"Alt-U", true, 22, 150}, Case{"Del", true, 83, 211}}) {
    if (c.extended)
      test.machine.keyboard.PushExtended(c.byte);
    else
      test.machine.keyboard.PushCharacter(c.byte);
    EXPECT_EQ(ui::GetKey(tk), c.expected) << c.name;
  }
}

TEST_F(ToolkitTest, GetKeyLosesATyped128) {
  // The 128 is dropped without ending the wait, so the call returns the next key.
  input->Key(128).Key('q');
  EXPECT_EQ(ui::GetKey(tk), 'Q');
}

// One close of a window leaves every dialogue on the way to the exit question:
// Esc again for each key read, after a wait, until the request ends there
// or another key comes.
TEST_F(ToolkitTest, AWindowsCloseIsEscUntilTheRequestEnds) {
  input->Idle().Idle().Key('q');
  test.machine.keyboard.PushClose();
  EXPECT_EQ(ui::GetKey(tk), 27);
  EXPECT_EQ(ui::GetKey(tk), 27);
  test.machine.keyboard.EndCloseRequest();
  EXPECT_EQ(ui::GetKey(tk), 'Q');

  test.machine.keyboard.PushClose();
  test.machine.keyboard.PushCharacter('w');
  EXPECT_EQ(ui::GetKey(tk), 27);
  EXPECT_EQ(ui::GetKey(tk), 'W');
  input->Key('e');
  EXPECT_EQ(ui::GetKey(tk), 'E');
}

TEST_F(ToolkitTest, ClicksOnKeyNamesAreKeys) {
  WithMouse();
  ui::WriteAt(tk, "Esc", 1, 25, tk.display.brightAttr);
  ui::WriteLegend(tk, "F3-select choice", 1, 24, true);

  // A script that ends on a release stops the machine before the click is
  // handled, so each click here has an idle step after it.
  tk.mouseRows = ui::KeySet{25};
  input->Click(1, 25).Idle();
  EXPECT_EQ(ui::GetKey(tk), 27);

  tk.mouseRows = ui::KeySet{24, 25};
  input->Click(5, 24).Idle();
  EXPECT_EQ(ui::GetKey(tk), 189);

  // Off the key rows: 0 with the cell noted, for screens that place the click.
  tk.mouseRows = ui::KeySet{24, 255};
  // Row 25 is not among the key rows now, so "Esc" is not read there. The 255 in the set is what
  // makes such a click return at all, as 0 with its cell in mouseColumn and mouseRow.
  input->Click(1, 25).Idle();
  EXPECT_EQ(ui::GetKey(tk), 0);
  EXPECT_EQ(tk.mouseColumn, 1);
  EXPECT_EQ(tk.mouseRow, 25);

  // With neither, the click means nothing and the wait goes on.
  tk.mouseRows = ui::KeySet{24};
  input->Click(1, 25).Key('x');
  EXPECT_EQ(ui::GetKey(tk), 'X');
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(ToolkitTest, OnlyALeftClickAloneCounts) {
  WithMouse();
  ui::WriteAt(tk, "Esc", 1, 25, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{25};
  // Had either click counted, the result would be 27 from the "Esc" under the pointer and not "K".
  input->Click(1, 25, 2).Click(1, 25, 3).Key('k');  // right, then left with right
  EXPECT_EQ(ui::GetKey(tk), 'K');
}

TEST_F(ToolkitTest, AClickOnNoKeyNameIsIgnoredSilently) {
  WithMouse();
  ui::WriteAt(tk, "Quit", 1, 25, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{25};
  // "Quit" names no key, so the wait goes on to the "y", and the click brings no beep.
  input->Click(2, 25).Key('y');
  EXPECT_EQ(ui::GetKey(tk), 'Y');
  EXPECT_TRUE(test.speaker->tones.empty());
}

TEST_F(ToolkitTest, AClickDoesNotTakeAWaitingKeyForAScanCode) {
  WithMouse();
  test.machine.input.reset();  // the click and the key are there at once
  tk.mouseRows = ui::KeySet{255};
  test.machine.mouse.Report(1, 30, 10);
  test.machine.keyboard.PushCharacter('a');
  // The 0 stands for the click alone. The "a" stays in the keyboard and comes out of the next call
  // as an ordinary character, not as the second half of an extended key.
  EXPECT_EQ(ui::GetKey(tk), 0);
  test.machine.mouse.Report(0, 30, 10);
  EXPECT_EQ(ui::GetKey(tk), 'A');
}

TEST_F(ToolkitTest, PointerShowsOnlyWhileWaiting) {
  WithMouse();
  bool visibleWhileWaiting = false;
  // The check has to be a script step, because the pointer is hidden again by the time GetKey
  // returns.
  input->Check([&] { visibleWhileWaiting = test.machine.mouse.PointerVisible(); }).Key('a');
  ui::GetKey(tk);
  EXPECT_TRUE(visibleWhileWaiting);
  EXPECT_FALSE(test.machine.mouse.PointerVisible());
}

struct ShiftDisplayTest : ToolkitTest {
  std::string row24, row25, attrs24, attrs25;
  void SetUp() override {
    ToolkitTest::SetUp();
    // A fixed clock gives the date and time texts known values.
    test.clock->Set(platform::DateTime{1995, 1, 3, 2, 9, 5, 3, 0});
    tk.shiftDisplayOn = true;
    tk.altLegend = {"AltD-delete file(s)  AltC-copy", "F1-erase to eol  F2-erase field"};
    tk.ctrlLegend = {"Ctrl: F7-previous section", "F8-next section"};
    ui::WriteLegend(tk, "F1-help  F3-select choice  F10-run", 1, 24, true);
    ui::WriteLegend(tk, "PgUp-previous page  PgDn-next page", 1, 25, true);
    ui::ShowEscMark(tk);
    // Taken once the legends and the Esc mark are drawn, since this is the state that releasing a
    // Shift key must bring back, colours included.
    row24 = Text(24), row25 = Text(25), attrs24 = Attrs(24), attrs25 = Attrs(25);
  }
  void ExpectLegendRowsAsBefore() {
    EXPECT_EQ(Text(24), row24);
    EXPECT_EQ(Text(25), row25);
    EXPECT_EQ(Attrs(24), attrs24);
    EXPECT_EQ(Attrs(25), attrs25);
  }
};

TEST_F(ShiftDisplayTest, ShiftShowsDateAndTimeAndReleasingRestoresTheRows) {
  const std::string before = Screen();
  input->Shift(platform::shift::kLeftShift)
      .Check([&] {
        EXPECT_EQ(Text(24, 70), "   01/03/95");
        EXPECT_EQ(Text(25, 70), "   09:05:03");
        EXPECT_EQ(Attrs(24, 70), std::string(11, 'B'));
        EXPECT_EQ(Attrs(25, 70), std::string(11, 'B'));
        EXPECT_EQ(Text(24, 1, 69), row24.substr(0, 69));  // the rest of the rows stays
      })
      .Shift(0)
      .Check([&] { ExpectLegendRowsAsBefore(); })
      .Shift(platform::shift::kRightShift)
      .Check([&] { EXPECT_EQ(Text(25, 70), "   09:05:03"); })
      .Key('a');
  EXPECT_EQ(ui::GetKey(tk), 'A');
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(Screen(), before);  // rows 24 and 25 put back although Shift is still held
}

TEST_F(ShiftDisplayTest, TimeIsTakenWhenTheStateChanges) {
  input->Shift(platform::shift::kLeftShift)
      .Check([&] { test.clock->Set(platform::DateTime{1995, 1, 3, 2, 9, 6, 0, 0}); })
      .Check([&] { EXPECT_EQ(Text(25, 70), "   09:05:03"); })  // held: not redrawn
      .Shift(platform::shift::kLeftShift | platform::shift::kRightShift)
      .Check([&] { EXPECT_EQ(Text(25, 70), "   09:06:00"); })
      .Key(27);
  ui::GetKey(tk);
}

TEST_F(ShiftDisplayTest, AltAndCtrlShowTheirLegendsAltWithRightShiftTheFreeHeap) {
  test.machine.heap = platform::HeapBudget(123456);
  // The states follow each other without a release between them. Row 24 must show the normal
  // legend again under Alt with right Shift, which proves that the Alt legend was taken away
  // before the free heap was drawn.
  input->Shift(platform::shift::kAlt)
      .Check([&] {
        EXPECT_EQ(Text(24), tk.altLegend[0].Str() + std::string(80 - tk.altLegend[0].Length(), ' '));
        EXPECT_EQ(Text(25), tk.altLegend[1].Str() + std::string(80 - tk.altLegend[1].Length(), ' '));
        EXPECT_EQ(Attrs(24, 1, 12), "BBBBDDDDDDDD");  // cleared first, legend colours
        EXPECT_EQ(Attrs(25, 60, 80), std::string(21, 'D'));
      })
      .Shift(platform::shift::kAlt | platform::shift::kRightShift)
      .Check([&] {
        EXPECT_EQ(Text(24), row24);
        EXPECT_EQ(Text(25, 60, 69), "    123456");
        EXPECT_EQ(Attrs(25, 60, 69), std::string(10, 'B'));
        EXPECT_EQ(Text(25, 1, 59), row25.substr(0, 59));
      })
      .Shift(platform::shift::kCtrl)
      .Check([&] {
        EXPECT_EQ(Text(24, 1, 25), "Ctrl: F7-previous section");
        EXPECT_EQ(Text(25, 1, 15), "F8-next section");
      })
      .Shift(platform::shift::kCtrl | platform::shift::kAlt)  // no display of its own
      .Check([&] { ExpectLegendRowsAsBefore(); })
      .Key(27);
  EXPECT_EQ(ui::GetKey(tk), 27);
  ExpectLegendRowsAsBefore();
}

TEST_F(ShiftDisplayTest, NothingShowsWhileTheDisplayIsOff) {
  tk.shiftDisplayOn = false;
  input->Shift(platform::shift::kLeftShift).Check([&] { ExpectLegendRowsAsBefore(); }).Key(27);
  ui::GetKey(tk);
}

TEST_F(ToolkitTest, WaitLoopSleepsInsteadOfSpinning) {
  // Each idle pass waits on the input once, with a timeout.
  input->Idle(5).Key('a');
  ui::GetKey(tk);
  // Five idle passes and the one that brings the key make six waits.
  ASSERT_EQ(input->PollTimeouts().size(), 6u);
  // A timeout of 0 would return at once and keep the processor busy.
  for (int timeout : input->PollTimeouts()) EXPECT_GT(timeout, 0);
}

TEST_F(ToolkitTest, LimitMouseRowsKeepsThePointerInside) {
  WithMouse();
  ui::LimitMouseRows(tk, 3, 20);
  // Each report lies outside the limits: row 25 is held at 20, and row 1 is brought up to 3.
  test.machine.mouse.Report(0, 10, 25);
  EXPECT_EQ(test.machine.mouse.PointerRow(), 20);
  test.machine.mouse.Report(0, 10, 1);
  EXPECT_EQ(test.machine.mouse.PointerRow(), 3);
}

}  // namespace

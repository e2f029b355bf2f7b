/*
 * Checks the toolkit's drawing routines by reading characters and attributes back from the test
 * machine's video memory. InitToolkit derives the colour scheme in tk.display from the current
 * video mode, and the writing routines are then checked against those attributes. Tests that
 * change the mode or install a mouse therefore run InitToolkit again before looking at the result.
 * Columns and rows count from 1, while offsets into a row's text count from 0.
 */
#include "ui/screenOutput.h"

#include <gtest/gtest.h>

#include "support/testMachine.h"

namespace {

// SetUp sets the mode before InitToolkit, so each test starts in the colour scheme of mode 3.
struct ScreenOutputTest : ::testing::Test {
  testing_support::TestMachine test;
  ui::Toolkit tk{test.machine};
  void SetUp() override {
    test.machine.video.SetMode(3);
    ui::InitToolkit(tk);
  }
  uint8_t Attr(int column, int row) const { return test.machine.video.AttrAt(column, row); }
  char Char(int column, int row) const { return static_cast<char>(test.machine.video.CharAt(column, row)); }
};

TEST_F(ScreenOutputTest, SchemeFollowsTheVideoMode) {
  struct Case {
    int mode;
    uint16_t segment;
    uint8_t bright, dim, reverse, bar;
  };
  // Mode 2 shares the attributes of mode 7 but keeps the colour segment 0xB800, so segment and
  // scheme are checked separately.
  for (const Case& c : {Case{7, 0xB000, 15, 7, 0x70, 0x70}, Case{3, 0xB800, 14, 11, 0x60, 0x1F},
                        Case{2, 0xB800, 15, 7, 0x70, 0x70}}) {
    test.machine.video.SetMode(c.mode);
    ui::InitToolkit(tk);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(tk.display.videoSegment, c.segment);
    EXPECT_EQ(tk.display.brightAttr, c.bright);
    EXPECT_EQ(tk.display.dimAttr, c.dim);
    EXPECT_EQ(tk.display.reverseAttr, c.reverse);
    EXPECT_EQ(tk.display.barAttr, c.bar);
  }
}

// The software text cursor of each scheme, set only when a mouse answered.
TEST_F(ScreenOutputTest, MouseCursorFollowsTheScheme) {
  // A reference, so the later reads see the masks as they are then.
  auto& mouse = test.machine.mouse;
  const uint16_t screenBefore = mouse.ScreenMask(), cursorBefore = mouse.CursorMask();
  ui::UseMonoScheme(tk, false);  // no mouse: the driver is left alone
  EXPECT_EQ(mouse.ScreenMask(), screenBefore);
  EXPECT_EQ(mouse.CursorMask(), cursorBefore);

  mouse.SetInstalled(true);
  ui::InitToolkit(tk);  // mode 3: the colour cursor, black on red
  // The mouse driver ANDs the cell with the screen mask, then XORs it with the cursor mask. 0x00FF
  // keeps the character and clears the attribute, and 0x4000 then sets the attribute to 0x40.
  EXPECT_EQ(mouse.ScreenMask(), 0x00FF);
  EXPECT_EQ(mouse.CursorMask(), 0x4000);
  ui::ToggleUnreadableDisplay(tk);  // monochrome: the attribute XORed with 0xF7
  // 0xFFFF keeps the whole cell, so 0xF700 flips its attribute: 0x07 becomes 0xF0.
  EXPECT_EQ(mouse.ScreenMask(), 0xFFFF);
  EXPECT_EQ(mouse.CursorMask(), 0xF700);
  ui::ToggleUnreadableDisplay(tk);
  EXPECT_EQ(mouse.ScreenMask(), 0x00FF);
  EXPECT_EQ(mouse.CursorMask(), 0x4000);
}

TEST_F(ScreenOutputTest, UnreadableDisplayToggleGoesToMonoAndBack) {
  ui::ToggleUnreadableDisplay(tk);
  EXPECT_EQ(test.machine.video.Mode(), 2);
  EXPECT_EQ(tk.display.brightAttr, 15);
  ui::ToggleUnreadableDisplay(tk);
  EXPECT_EQ(test.machine.video.Mode(), 3);
  EXPECT_EQ(tk.display.brightAttr, 14);
  EXPECT_EQ(tk.display.screenMode, 3);  // set at start-up only

  // Starting from mode 7 shows that the way back depends on the starting mode: here it is 7, above
  // it was 2 and 3.
  test.machine.video.SetMode(7);
  ui::InitToolkit(tk);
  ui::ToggleUnreadableDisplay(tk);  // mono to colour
  EXPECT_EQ(test.machine.video.Mode(), 3);
  ui::ToggleUnreadableDisplay(tk);  // back to the monochrome adapter's mode
  EXPECT_EQ(test.machine.video.Mode(), 7);
}

TEST_F(ScreenOutputTest, WriteAtRunsOnIntoTheNextRowAndStopsAtTheEnd) {
  const std::string before = test.RowText(1);
  ui::WriteAt(tk, "", 5, 1, 14);
  EXPECT_EQ(test.RowText(1), before);

  // A, B and C fill columns 78 to 80, and D and E go on at column 1 of row 4.
  ui::WriteAt(tk, "ABCDE", 78, 3, 0x1F);
  EXPECT_EQ(Char(80, 3), 'C');
  EXPECT_EQ(Char(1, 4), 'D');
  EXPECT_EQ(Char(2, 4), 'E');
  EXPECT_EQ(Attr(2, 4), 0x1F);

  ui::WriteAt(tk, "XYZ", 79, 25, 14);  // past the last cell: cut
  EXPECT_EQ(Char(80, 25), 'Y');
}

TEST_F(ScreenOutputTest, WriteCentredColumns) {
  // The start column is 40 - (length - 1) div 2: length 3 gives 40 - 1 = 39, and length 80 gives
  // 40 - 39 = 1.
  for (auto [length, column] : {std::pair{1, 40}, {2, 40}, {3, 39}, {80, 1}}) {
    ui::ClearLine(tk, 5);
    ui::WriteCentred(tk, std::string(static_cast<size_t>(length), 'x'), 5, 14);
    EXPECT_EQ(test.RowText(5).find('x'), static_cast<size_t>(column - 1)) << length;
  }
}

TEST_F(ScreenOutputTest, LegendKeyNamesBrightDescriptionsDim) {
  ui::WriteAt(tk, std::string(80, '#'), 1, 25, 0x1F);
  // Column 0 asks for centring. The text has 34 characters, so it starts at column 40 - 33 div 2 =
  // 24, which is offset 23.
  ui::WriteLegend(tk, "PgUp-previous rule  PgDn-next rule", 0, 25, true);
  const std::string row = test.RowText(25);
  EXPECT_EQ(row.find("PgUp"), 23u);
  std::string attrs;
  for (int c = 1; c <= 80; ++c) attrs += Attr(c, 25) == tk.display.brightAttr ? 'B' : Attr(c, 25) == tk.display.dimAttr ? 'd' : '?';
  EXPECT_EQ(attrs.substr(0, 23), std::string(23, 'd'));  // cleared first
  // The hyphen is already dim, and the capital P of PgDn switches back to bright.
  EXPECT_EQ(attrs.substr(23, 34), "BBBBddddddddddddddddBBBBdddddddddd");
  EXPECT_EQ(row.substr(57), std::string(23, ' '));

  // Without a hyphen the whole text stays bright.
  ui::WriteLegend(tk, "Esc", 10, 24, false);
  EXPECT_EQ(Attr(10, 24), tk.display.brightAttr);
  EXPECT_EQ(Attr(12, 24), tk.display.brightAttr);
  // After a hyphen, only capitals and control characters switch back.
  ui::WriteLegend(tk, "F1-a 9 b\x18x", 1, 22, true);
  // F1- fills columns 1 to 3, so a stands at 4, 9 at 6 and the arrow at 9.
  EXPECT_EQ(Attr(4, 22), tk.display.dimAttr);   // a
  EXPECT_EQ(Attr(6, 22), tk.display.dimAttr);   // 9
  EXPECT_EQ(Attr(9, 22), tk.display.brightAttr);  // up arrow
}

TEST_F(ScreenOutputTest, MessageLineLeavesOtherRowsAlone) {
  // Each row gets its own letter, from b in row 1 to z in row 25, so a stray write or a shifted
  // row would show.
  for (int r = 1; r <= 25; ++r) ui::WriteAt(tk, std::string(80, 'a' + r % 26), 1, r, 14);
  ui::ShowMessage(tk, "HELLO");
  ui::ShowPrompt(tk, "PROMPT");
  for (int r = 1; r <= 25; ++r)
    if (r != 23) {
      EXPECT_EQ(test.RowText(r), std::string(80, 'a' + r % 26)) << r;
    }
  EXPECT_EQ(test.RowText(23).find("PROMPT"), 37u);  // column 40 - 5 div 2
  EXPECT_EQ(Attr(38, 23), tk.display.reverseAttr);
  EXPECT_EQ(Attr(1, 23), tk.display.dimAttr);
  ASSERT_EQ(test.speaker->tones.size(), 1u);  // the message beeps, the prompt does not
  EXPECT_EQ(test.speaker->tones[0], (platform::ToneRecord{440, 30}));
}

TEST_F(ScreenOutputTest, ClearAreaBlanksTheRectangleWithTheConsoleColour) {
  // Filled with 0x1F, so an attribute of 14 afterwards can only come from the clearing.
  for (int r = 1; r <= 25; ++r) ui::WriteAt(tk, std::string(80, '*'), 1, r, 0x1F);
  ui::ClearArea(tk, 10, 5, 12, 6);
  EXPECT_EQ(Char(10, 5), ' ');
  EXPECT_EQ(Attr(12, 6), 14);
  // This cell and the next lie just outside the right and bottom edges, which are themselves part
  // of the cleared area.
  EXPECT_EQ(Char(13, 6), '*');
  EXPECT_EQ(Char(10, 7), '*');
  EXPECT_EQ(tk.display.window.right, 80);  // the full window again
  ui::ShowEscMark(tk);
  EXPECT_EQ(test.RowText(25).substr(77), "Esc");
}

}  // namespace

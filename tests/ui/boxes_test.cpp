/*
 * Draws boxes with ui::DrawBox and reads characters and colours back from the emulated screen.
 * Rows filled with '#' beforehand show which cells a box clears and which it leaves alone; Rule
 * builds the plain stretches of edge in the expected rows.
 */
#include "ui/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

const std::string kH(1, '\xCD');

std::string Rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kH;
  return s;
}

TEST_F(ToolkitTest, DrawBoxOfTheOptionsMenu) {
  for (int row = 1; row <= 25; ++row) ui::WriteAt(tk, std::string(80, '#'), 1, row, tk.display.brightAttr);
  ui::DrawBox(tk, 2, 6, 79, 19, "CHANGE PROGRAM OPTIONS", tk.display.reverseAttr);

  EXPECT_EQ(Text(5), std::string(80, '#'));
  EXPECT_EQ(Text(20), std::string(80, '#'));
  const std::string title = " CHANGE PROGRAM OPTIONS ";
  // Between the corners lie 25 + 24 + 27 = 76 cells. The title starts at (79 - 2) div 2 + 2 - 24
  // div 2 = 28, which leaves the longer rule on the right. The blanks at columns 1 and 80 are the
  // cleared margin.
  EXPECT_EQ(Text(6), " \xC9" + Rule(25) + title + Rule(27) + "\xBB ");
  EXPECT_EQ(Text(6, 28, 51), title);
  EXPECT_EQ(Attrs(6, 2, 79), std::string(78, 'R'));
  for (int row = 7; row <= 18; ++row) {
    EXPECT_EQ(Text(row), " \xBA" + std::string(76, ' ') + "\xBA ") << row;
    EXPECT_EQ(Attrs(row, 2, 2) + Attrs(row, 79, 79), "RR") << row;
  }
  EXPECT_EQ(Text(19), " \xC8" + Rule(76) + "\xBC ");
  // The cleared cells are blanks on black in the console colour.
  EXPECT_EQ(Attr(1, 10), tk.display.consoleAttr & 0x0F);
}

TEST_F(ToolkitTest, DrawBoxTitleColour) {
  ui::DrawBox(tk, 10, 2, 30, 5, "T", tk.display.brightAttr);
  EXPECT_EQ(Attrs(2, 10, 30), std::string(21, 'B'));
  ui::DrawBox(tk, 10, 2, 30, 5, "T", tk.display.dimAttr);
  EXPECT_EQ(Text(2, 19, 21), " T ");
  EXPECT_EQ(Attrs(2, 18, 22), "DBBBD");  // dim frame, bright title
}

TEST_F(ToolkitTest, DrawBoxPastTheScreenEdgesHasNoSideThere) {
  for (int row = 1; row <= 5; ++row) ui::WriteAt(tk, std::string(80, '#'), 1, row, tk.display.brightAttr);
  // The sides would fall on columns 0 and 81, so row 2 is blank right across, while the corners
  // still show at 1 and 80.
  ui::DrawBox(tk, 0, 1, 81, 4, "", tk.display.reverseAttr);
  EXPECT_EQ(Text(1), "\xC9" + Rule(78) + "\xBB");
  EXPECT_EQ(Text(2), std::string(80, ' '));
  EXPECT_EQ(Text(4), "\xC8" + Rule(78) + "\xBC");
  EXPECT_EQ(Text(5), std::string(80, '#'));
}

}  // namespace

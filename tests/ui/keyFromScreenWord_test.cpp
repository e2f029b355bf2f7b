/*
 * Writes legend words on the screen and checks which key code a click on them stands for. A table
 * covers words at the start of a row with and without Alt; two further tests cover Alt combined
 * with Shift and words in the middle of a row. The result depends on the screen and on the Shift
 * flags, so each table case sets both before the call.
 */
#include "ui/keyFromScreenWord.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

struct WordCase {
  const char* screen;  // written from column 1 of row 25
  int column;          // the click
  bool altHeld;
  // The value 128 means that the word names no key.
  int expected;
};

// Makes a failed case readable by its text, column and Alt state. It must stay in the namespace of
// WordCase, where the test library's templates find it through the argument type.
std::ostream& operator<<(std::ostream& out, const WordCase& c) {
  return out << '"' << c.screen << "\" at column " << c.column << (c.altHeld ? " with Alt" : "");
}

TEST_F(ToolkitTest, KeyFromScreenWordReadsTheKeyNameUnderTheClick) {
  // Alt changes a letter to the code GetKey gives for that combination: "Undo" becomes 150, the
  // same as 22 + 128 for Alt-U. It also moves F1 to 232 and F7, six keys on, to 238, but F10 stays
  // 196.
  const WordCase cases[] = {
      {"Esc", 1, false, 27},
      {"Esc", 3, false, 27},
      {"F3-select choice", 4, false, 189},  // over "-" and "3" back to "F"
      {"F3-select choice", 16, false, 189},
      {"F10-run", 2, false, 196},
      {"F10-run", 2, true, 196},
      {"F1-erase to eol", 1, true, 232},
      {"F7-previous section", 5, true, 238},
      {"F9-view", 1, false, 195},
      {"F-fine", 1, false, 'F'},
      {"PgDn-next rule", 7, false, 209},
      {"PgUp-previous rule", 1, false, 201},
      {"P", 1, false, 'P'},
      {"P", 1, true, 153},
      {"Px-other", 1, false, 128},
      {"Home", 2, false, 199},
      {"Help", 1, false, 'H'},
      {"Del", 1, false, 211},
      {"Delete", 1, false, 211},
      {"D", 1, false, 'D'},
      {"D", 1, true, 160},
      {"AltD-delete file(s)", 4, false, 160},
      {"AltD-delete file(s)", 8, false, 160},
      {"Alt", 1, false, 128},  // nothing left of the word
      {"Enter", 3, false, 13},
      {"End", 1, false, 207},
      {"Enough", 1, false, 128},
      {"E", 1, false, 'E'},
      {"Edit", 1, true, 146},
      {"Yes  No", 1, false, 'Y'},
      {"Yes  No", 7, false, 'N'},
      {"Yes  No", 5, false, 'Y'},  // a blank belongs to the word on its left
      {"No", 1, true, 177},
      {"Accept", 1, false, 'A'},
      {"Accept", 1, true, 158},
      {"Bold", 1, true, 'B'},
      {"Menu", 1, true, 178},
      {"Options", 1, true, 152},
      {"Save", 1, true, 159},
      {"Undo", 1, true, 150},
      {"Insert", 1, true, 151},
      {"C", 1, true, 174},
      {"Go", 1, true, 'G'},
      {"View", 1, true, 'V'},
      {"Quit", 1, false, 128},
      {"Tab", 1, false, 128},
      {"1-one", 1, false, 128},
      {"\x18 \x19 Home", 1, false, 200},
      {"\x18 \x19 Home", 3, false, 208},
      {"x more \x19 ", 8, false, 208},
      {"  ", 2, false, 128},
      // Key names that Alt leaves as they are, and letters without an Alt form.
      {"Esc", 1, true, 27},
      {"Del", 1, true, 211},
      {"End", 1, true, 207},
      {"Enter", 1, true, 13},
      {"Enough", 1, true, 128},
      {"Home", 1, true, 199},
      {"Help", 1, true, 'H'},
      {"PgUp", 1, true, 201},
      {"PgDn", 1, true, 209},
      {"Px-other", 1, true, 128},
      {"F-fine", 1, true, 'F'},
      {"Yes", 1, true, 'Y'},
      {"AltF10-run", 1, false, 196},
  };
  for (const WordCase& c : cases) {
    // Without this the tail of a longer word would stay behind a shorter one and change how it is
    // read.
    ui::ClearLine(tk, 25);
    ui::WriteAt(tk, c.screen, 1, 25, tk.display.brightAttr);
    test.machine.keyboard.SetShiftFlags(c.altHeld ? platform::shift::kAlt : 0);
    EXPECT_EQ(ui::KeyFromScreenWord(tk, c.column, 25), c.expected) << c;
  }
}

TEST_F(ToolkitTest, KeyFromScreenWordAltMeansAltAlone) {
  ui::WriteAt(tk, "D-delete", 1, 25, tk.display.brightAttr);
  // With right Shift held as well, the letter keeps its plain code instead of the 160 that Alt
  // alone gives for "D".
  test.machine.keyboard.SetShiftFlags(platform::shift::kAlt | platform::shift::kRightShift);
  EXPECT_EQ(ui::KeyFromScreenWord(tk, 1, 25), 'D');
}

TEST_F(ToolkitTest, KeyFromScreenWordFindsTheWordStartMidRow) {
  ui::ClearLine(tk, 24);
  // The words start in columns 1, 10 and 21, so the search must stop at the nearest start on the
  // left and not run back to column 1.
  ui::WriteLegend(tk, "F2-mark  F3-unmark  M-mark all", 1, 24, false);
  EXPECT_EQ(ui::KeyFromScreenWord(tk, 14, 24), 189);  // the "n" of "unmark"
  EXPECT_EQ(ui::KeyFromScreenWord(tk, 9, 24), 188);   // blank after "mark" belongs to F2
  EXPECT_EQ(ui::KeyFromScreenWord(tk, 21, 24), 'M');
}

}  // namespace

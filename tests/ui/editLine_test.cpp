#include "ui/editLine.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"
#include "ui/keyCodes.h"

namespace {

using testing_support::StepInput;
using testing_support::ToolkitTest;
namespace key = ui::key;

// The field: columns 10 to 17 of row 5 (width 8), delimiters at 9 and 18.
constexpr int kColumn = 10;
constexpr int kRow = 5;
constexpr int kWidth = 8;

// Key codes are typed as the keyboard gives them.
void Press(StepInput& in, ui::KeyCode k) {
  // Codes from 128 up are extended keys and are sent as the code less 128, so 211 for Del goes out
  // as 83.
  if (k >= 128)
    in.Extended(static_cast<uint8_t>(k - 128));
  else
    in.Key(k);
}

struct EditTest : ToolkitTest {
  // The equals sign is here as an end key that is also printable, which is entered into the text
  // before the edit ends.
  ui::KeySet endKeys{key::kEnter, key::kEsc, '='};
  ui::KeyCode lastKey = 0;

  text::Text Edit(std::string_view text, int width, int start) {
    return ui::EditLine(tk, text, width, kColumn, kRow, lastKey, endKeys, start);
  }
  // The field as shown, and where the cursor cell is (0: nowhere).
  std::string Field() const { return Text(kRow, kColumn, kColumn + kWidth - 1); }
  int CursorColumn() const {
    for (int c = kColumn - 1; c <= kColumn + kWidth; ++c) {
      const uint8_t a = Attr(c, kRow) & 0x7F;
      if (a == tk.display.reverseAttr) return c;
    }
    return 0;
  }
  bool CursorBlinks() const { return CursorColumn() != 0 && (Attr(CursorColumn(), kRow) & 0x80) != 0; }
};

TEST_F(EditTest, OverwriteInsertAndUndo) {
  // The text starts as "12.5" with the cursor on position 1. "3" overwrites the "1", Ins and
  // Ctrl-Left prepare an insert at the start, "1" then gives "132.5", and undo brings back both
  // the first text and the first cursor position.
  input->Key('3')
      .Check([&] {
        EXPECT_EQ(Field(), "32.5    ");
        EXPECT_EQ(CursorColumn(), kColumn + 1);  // position 2
        EXPECT_FALSE(CursorBlinks());
      })
      .Extended(82)  // Ins
      .Check([&] { EXPECT_TRUE(CursorBlinks()); })
      .Extended(115)  // Ctrl-Left
      .Key('1')
      .Check([&] {
        EXPECT_EQ(Field(), "132.5   ");
        EXPECT_EQ(CursorColumn(), kColumn + 1);
      })
      .Extended(22)  // Alt-U
      .Check([&] {
        EXPECT_EQ(Field(), "12.5    ");
        EXPECT_EQ(CursorColumn(), kColumn);
      })
      .Key(13);
  EXPECT_EQ(Edit("12.5", kWidth, 1), "12.5");
  EXPECT_EQ(lastKey, key::kEnter);
}

TEST_F(EditTest, TheAdaptersCursorStandsWhereTheTypedCharacterGoes) {
  using platform::TextCursor;
  const auto cursor = [&] { return test.machine.video.Cursor(); };
  EXPECT_FALSE(cursor().shown);  // no screen shows it before line input
  int at = 0;                    // where the cursor stood while the key was awaited
  input
      ->Check([&] {
        EXPECT_EQ(cursor(), (TextCursor{kColumn + 2, kRow, true}));  // start position 3
        at = cursor().column;
      })
      .Key('x')
      .Check([&] {
        EXPECT_EQ(Char(at, kRow), 'X');
        EXPECT_EQ(cursor(), (TextCursor{kColumn + 3, kRow, true}));
      })
      .Extended(82)  // Ins
      .Extended(75)  // Left
      .Check([&] {
        EXPECT_EQ(cursor(), (TextCursor{kColumn + 2, kRow, true}));
        at = cursor().column;
      })
      .Key('y')
      .Check([&] {
        EXPECT_EQ(Text(kRow, kColumn, kColumn + 5), "abYXde");
        EXPECT_EQ(Char(at, kRow), 'Y');
        EXPECT_EQ(cursor(), (TextCursor{kColumn + 3, kRow, true}));
      })
      .Extended(116)  // Ctrl-Right: one past the text
      .Check([&] { EXPECT_EQ(cursor(), (TextCursor{kColumn + 6, kRow, true})); })
      .Key(13);
  EXPECT_EQ(Edit("abcde", kWidth, 3), "abYXde");
  EXPECT_FALSE(cursor().shown);  // gone with the field's delimiters
}

TEST_F(EditTest, KeySequences) {
  struct Case {
    const char* name;
    const char* text;
    int width;
    int start;
    std::vector<ui::KeyCode> keys;  // the last one ends the edit
    const char* expected;
  };
  // Typed letters turn into capitals but text already in the field keeps its case, hence "aBc".
  // Starting "ab" at position 5 puts blanks in positions 3 and 4 before the "Z".
  const Case cases[] = {
      {"trailing blanks go", "abc   ", 8, 1, {key::kEnter}, "abc"},
      {"letters come upper case", "", 8, 1, {'a', 'b', key::kEnter}, "AB"},
      {"insert into a full field is ignored", "abcdefgh", 8, 1, {key::kIns, 'x', key::kEnter}, "abcdefgh"},
      {"insert in the middle", "ac", 8, 2, {key::kIns, 'b', key::kEnter}, "aBc"},
      {"overwrite past the width is ignored", "abc", 3, 1, {key::kCtrlRight, 'x', key::kEnter}, "abc"},
      {"overwrite appends up to the width", "ab", 3, 1, {key::kCtrlRight, 'x', 'y', key::kEnter}, "abX"},
      {"Del at the cursor", "abc", 8, 1, {key::kDel, key::kEnter}, "bc"},
      {"Del past the end does nothing", "abc", 8, 4, {key::kDel, key::kEnter}, "abc"},
      {"Backspace at the start does nothing", "abc", 8, 1, {key::kBackspace, key::kEnter}, "abc"},
      {"Backspace deletes to the left", "abc", 8, 1, {key::kCtrlRight, key::kBackspace, key::kEnter}, "ab"},
      {"Right stops one past the end", "ab", 8, 1, {key::kRight, key::kRight, key::kRight, 'z', key::kEnter}, "abZ"},
      {"Left stops at the start", "ab", 8, 2, {key::kLeft, key::kLeft, 'z', key::kEnter}, "Zb"},
      {"Alt-F1 deletes to the end", "abcdef", 8, 1, {key::kRight, key::kAltF1, key::kEnter}, "a"},
      {"Alt-F2 deletes everything", "abcdef", 8, 4, {key::kAltF2, 'q', key::kEnter}, "Q"},
      {"undo after deleting", "abc", 8, 1, {key::kAltF2, key::kAltU, key::kEnter}, "abc"},
      {"a printable end key is typed first", "5", 8, 2, {'='}, "5="},
      {"Esc ends as well", "x", 8, 1, {'y', key::kEsc}, "Y"},
      {"a start past the text fills with blanks", "ab", 8, 5, {'z', key::kEnter}, "ab  Z"},
      {"other keys change nothing", "ab", 8, 1, {key::kF3, key::kHome, key::kEnter}, "ab"},
  };
  for (const Case& c : cases) {
    for (ui::KeyCode k : c.keys) Press(*input, k);
    EXPECT_EQ(Edit(c.text, c.width, c.start), c.expected) << c.name;
    EXPECT_EQ(lastKey, c.keys.back()) << c.name;
    // No steps left means the edit did not end on an earlier key; a leftover would also run into
    // the next case.
    EXPECT_EQ(input->StepsLeft(), 0u) << c.name;
  }
}

TEST_F(EditTest, DelimitersAndCursorCells) {
  // The row of "#" makes a write outside columns 9 to 12 visible.
  ui::WriteAt(tk, std::string(20, '#'), 8, kRow, tk.display.dimAttr);
  input
      ->Check([&] {
        // A field of width 2: columns 10 and 11, the cursor on "a".
        EXPECT_EQ(Text(kRow, 8, 13), "#\x10" "ab\x11#");
        EXPECT_EQ(Attrs(kRow, 9, 12), "BRBB");
      })
      .Extended(117)      // Ctrl-End: no effect here
      .Extended(116)      // Ctrl-Right: position 3, past the width
      .Check([&] {
        EXPECT_EQ(Text(kRow, 12, 12), "\x11");  // the delimiter under the cursor
        EXPECT_EQ(Attrs(kRow, 10, 12), "BBR");
      })
      .Extended(83)  // Del past the end: nothing
      .Extended(75)  // Left: position 2
      .Extended(83)  // Del "b"
      .Check([&] {
        EXPECT_EQ(Text(kRow, 10, 11), "a ");
        EXPECT_EQ(Attrs(kRow, 10, 11), "BR");  // a blank cursor inside the field
      })
      .Extended(75)
      .Check([&] { EXPECT_EQ(Attrs(kRow, 11, 11), "D"); })  // left behind: dim blank
      .Key(13);
  EXPECT_EQ(ui::EditLine(tk, "ab", 2, kColumn, kRow, lastKey, endKeys, 1), "a");
  // The end of the edit blanks both delimiters and leaves the "#" in columns 8 and 13 alone.
  EXPECT_EQ(Text(kRow, 8, 13), "# a  #");
  EXPECT_EQ(Attrs(kRow, 9, 9), "D");
  EXPECT_EQ(Attrs(kRow, 12, 12), "D");
}

}  // namespace

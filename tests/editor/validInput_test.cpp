/*
 * Checks the help that shows what a field accepts. ShowValidInput picks by the field: a box of
 * limits, a box saying any input is valid, or a list of choices, which may come from a member
 * file. Boxes return false and leave the text alone; lists return true, and F3 puts the chosen
 * code into the value buffer. The tests load a description, make a field current, queue the keys
 * and then read the screen and the buffer. Several cases fix where a box goes so that it does not
 * cover its field.
 */
#include "editor/validInput.h"

#include <gtest/gtest.h>

#include <string>

#include "data/pagePacking.h"
#include "editorScreens.h"
#include "memberFiles.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using root::RootBlock;

constexpr uint8_t kEsc = 27;
constexpr uint8_t kScanF3 = 61, kScanDown = 80;
constexpr char kCorner = '\xC9';  // the double-line box's top left corner

struct ValidInputTest : ScreenTest {
  int directoryEntries = 0;
  // Counts its calls, so a test can tell that the directory was entered once for a member file,
  // and moves to the root of C:, where the tests put their files.
  std::function<void()> enterProgramDirectory = [this] {
    ++directoryEntries;
    ASSERT_TRUE(test.machine.files.ChangeDirectory("C:\\"));
  };

  // The field's text in the value buffer, with screen and field current.
  data::Value& Current(int screen, int field) {
    data->currentScreen = screen;
    data->currentField = field;
    // Fills the value buffer from the page, which overwrites anything set there before. A test
    // that wants its own text has to assign it after this call.
    data::UnpackPage(Page(screen), data->values);
    return data->values[static_cast<size_t>(field)];
  }
  const description::FieldDef& FieldOf(int screen, int n) {
    return description.screens[static_cast<size_t>(screen - 1)].fields[static_cast<size_t>(n - 1)];
  }
  // Calls Current first, so the text in the buffer is the page's again. A test that has put its
  // own text there calls ShowValidInput directly.
  bool Show(int screen, int field) {
    Current(screen, field);
    return editor::ShowValidInput(*ctx, FieldOf(screen, field), enterProgramDirectory);
  }
  std::string MessageLine() const {
    const std::string row = Text(23);
    const size_t first = row.find_first_not_of(' ');
    // A blank row gives an empty string; otherwise the blanks on both sides are cut off, so tests
    // need not know how the message is centred.
    return first == std::string::npos ? "" : row.substr(first, row.find_last_not_of(' ') - first + 1);
  }
  // A description whose screen 2 field 2 takes its choices from one code.
  void LoadWithChoice(const std::string& code, const std::string& description) {
    auto image = EditorImage();
    // Indexes count from 0 and the description's numbers from 1, so this is field 2 of screen 2.
    image.screens[1].fields[1].choices = {{code, description}};
    Load(image);
  }
};

TEST_F(ValidInputTest, NumericBoxSitsAwayFromTheField) {
  struct Case {
    int column, row, left, top;
  };
  // The box takes the side and the half away from the field. Up to column 40 it starts at 47 and
  // beyond that at 1; up to row 11 it starts at row 1 and beyond that at row 10. It is 34 columns
  // wide and 8 rows high, so from 47 it ends at column 80.
  const Case cases[] = {{40, 11, 47, 1}, {41, 11, 1, 1}, {40, 12, 47, 10}, {41, 12, 1, 10}, {1, 22, 47, 10}};
  for (const auto& c : cases) {
    // Removes the box of the case before, whose corner could otherwise pass for the new one.
    ui::ClearArea(tk, 1, 1, 80, 25);
    auto field = Field("AREA", 6, c.column, c.row);
    field.lowLimit = R(0), field.highLimit = R(5);
    editor::ShowNumericBox(*ctx, field);
    const auto where = " column " + std::to_string(c.column) + " row " + std::to_string(c.row);
    EXPECT_EQ(Char(c.left, c.top), kCorner) << where;
    EXPECT_EQ(Char(c.left + 33, c.top + 7), '\xBC') << where;
    EXPECT_EQ(Text(c.top + 1, c.left + 5, c.left + 17), "HIGH LIMIT : ") << where;
    EXPECT_EQ(Text(c.top + 1, c.left + 18, c.left + 18), "5") << where;
  }
}

TEST_F(ValidInputTest, NumericBoxShowsTheLimitsOfTheUnitsInForce) {
  Load(EditorImage(true, true));
  // The same field gives 40 and -10 here and 100 and 0 in English units, so the limits must come
  // from the set that the root block selects.
  root.Set(RootBlock::metricUnits, 1);
  EXPECT_FALSE(Show(2, 1));  // TEMP, column 20 row 6: the box at 47, 1
  EXPECT_EQ(Text(1, 47, 80).find("NUMERIC INPUT IS VALID") != std::string::npos, true);
  EXPECT_EQ(Attr(47, 1), tk.display.reverseAttr);
  EXPECT_EQ(Text(2, 52, 70), "HIGH LIMIT : 40    ");
  EXPECT_EQ(Text(3, 53, 70), "LOW LIMIT : -10   ");
  EXPECT_EQ(Text(4, 50, 70), "WARNING HIGH : 30    ");
  EXPECT_EQ(Text(5, 51, 70), "WARNING LOW : 0     ");
  EXPECT_EQ(Text(6, 55, 63), "DEFAULT :");
  EXPECT_EQ(Attrs(2, 52, 54), "BBB");

  // English units, and no warning lines in a description without them.
  Load(EditorImage(true, false));
  root.Set(RootBlock::metricUnits, 0);
  ui::ClearArea(tk, 1, 1, 80, 25);
  EXPECT_FALSE(Show(2, 1));
  EXPECT_EQ(Text(2, 52, 70), "HIGH LIMIT : 100   ");
  EXPECT_EQ(Text(3, 53, 70), "LOW LIMIT : 0     ");
  // The rows of the warnings stay blank and nothing moves up into them.
  EXPECT_EQ(Text(4, 48, 79), std::string(32, ' '));
  EXPECT_EQ(Text(5, 48, 79), std::string(32, ' '));
  EXPECT_EQ(Text(7, 57, 63), "UNITS :");
}

TEST_F(ValidInputTest, AnyInputBoxTopFollowsTheFieldRow) {
  struct Case {
    int row, top;
  };
  // The box is four rows high and keeps clear of the field's row. For row 6 it covers 8 to 11, for
  // rows 7 to 11 it covers 1 to 4, for 12 to 15 it covers 17 to 20, and from row 16 on it covers
  // 10 to 13.
  const Case cases[] = {{6, 8}, {7, 1}, {11, 1}, {12, 17}, {15, 17}, {16, 10}, {22, 10}};
  for (const auto& c : cases) {
    ui::ClearArea(tk, 1, 1, 80, 25);
    auto field = Field("NOTE", 6, 20, c.row);
    field.defaultValue = "NONE";
    editor::ShowAnyInputBox(*ctx, field);
    const auto where = "row " + std::to_string(c.row);
    EXPECT_EQ(Char(1, c.top), kCorner) << where;
    EXPECT_EQ(Char(1, c.top + 3), '\xC8') << where;
    EXPECT_NE(Text(c.top).find("ANY INPUT IS VALID"), std::string::npos) << where;
    EXPECT_EQ(Text(c.top + 2, 5, 33), "DEFAULT VALUE FOR NOTE : NONE") << where;
  }
  // SIZE has no limits and no choices: the any-input box.
  EXPECT_FALSE(Show(2, 3));
  EXPECT_EQ(Text(1 + 2, 5, 30), "DEFAULT VALUE FOR SIZE : S") << "SIZE is on row 9";
}

TEST_F(ValidInputTest, ChoicesWithDescriptionsAndF3StoresTheCode) {
  input->Check([this] {
    EXPECT_NE(Text(12).find("Valid Choices"), std::string::npos) << "KIND is on row 6: the list below it";
    EXPECT_EQ(Text(13, 4, 23), "AB        first kind");
    EXPECT_EQ(Text(14, 4, 24), "CD        second kind");
    EXPECT_EQ(MessageLine(), "DEFAULT VALUE FOR KIND :");
  });
  // The cursor starts on the first choice, so one step down makes F3 take CD.
  input->Extended(kScanDown).Extended(kScanF3);
  EXPECT_TRUE(Show(2, 2));
  EXPECT_EQ(data->values[2], "CD");
  EXPECT_EQ(Text(6, 50, 53), "CD  ") << "the new text is shown in the field";
  EXPECT_EQ(Attrs(6, 50, 53), "BBBB");

  input->Key(kEsc);
  // CD went into the value buffer and not into the page, so Show brings back the page's empty text
  // before the list opens.
  EXPECT_TRUE(Show(2, 2));
  EXPECT_EQ(data->values[2], "") << "Esc keeps the text (the page still holds none)";
}

TEST_F(ValidInputTest, ChoicesListTopFollowsTheFieldRow) {
  struct Case {
    int row, top;
  };
  // The frame is 11 rows high: below a field on row 11 it covers 12 to 22, and from row 12 on it
  // moves to the top and covers 1 to 11.
  const Case cases[] = {{11, 12}, {12, 1}, {22, 1}};
  for (const auto& c : cases) {
    auto image = EditorImage();
    image.screens[1].fields[1].row = static_cast<uint8_t>(c.row);
    // Loaded again in each pass, because the row is part of the description.
    Load(image);
    input->Check([this, c] {
      EXPECT_EQ(Char(1, c.top), kCorner) << "row " << c.row;
      EXPECT_NE(Text(c.top).find("Valid Choices"), std::string::npos) << "row " << c.row;
      EXPECT_EQ(Char(1, c.top + 10), '\xC8') << "9 rows, row " << c.row;
    });
    input->Key(kEsc);
    EXPECT_TRUE(Show(2, 2));
  }
}

TEST_F(ValidInputTest, MemberFileNamedByTheCodeAlone) {
  // A description beside the code must not become part of the file name.
  LoadWithChoice("[WALLS]", "the wall library");
  MemberFileBytes file;
  file.Title("WALL CONSTRUCTIONS");
  file.Member(0, "FRAME6", "2x6 wood frame");
  file.Member(1, "CMU8", "8 in concrete block");
  file.WriteTo(drive / "WALLS.FIL");

  input->Check([this] {
    EXPECT_NE(Text(3, 15, 65).find("WALL CONSTRUCTIONS"), std::string::npos);
    EXPECT_EQ(Char(15, 3), kCorner);
    EXPECT_EQ(Text(4, 18, 47), "CMU8     - 8 in concrete block") << "sorted by name";
    EXPECT_EQ(Text(5, 18, 42), "FRAME6   - 2x6 wood frame");
    EXPECT_EQ(MessageLine(), "MEMBERS IN WALLS.FIL");
  });
  // Sorting puts CMU8 first although FRAME6 is first in the file, so one step down reaches FRAME6.
  input->Extended(kScanDown).Extended(kScanF3);
  EXPECT_TRUE(Show(2, 2));
  // The name is stored padded to 8 characters.
  EXPECT_EQ(data->values[2], "FRAME6  ");
  EXPECT_EQ(directoryEntries, 1);

  input->Key(kEsc);
  data::Value& text = Current(2, 2);
  text = "OLD";
  // Called directly, since Show would unpack the page again and lose OLD.
  EXPECT_TRUE(editor::ShowValidInput(*ctx, FieldOf(2, 2), enterProgramDirectory));
  EXPECT_EQ(data->values[2], "OLD") << "Esc in the member list";
}

TEST_F(ValidInputTest, MemberFileMissingOrEmpty) {
  struct Case {
    bool exists;
    std::string message;
  };
  // The missing file has to come first, because the second case creates it and it stays on the
  // drive.
  const Case cases[] = {{false, "SHELVES.FIL NOT FOUND.  PRESS <Esc>"}, {true, "SHELVES.FIL HAS NO MEMBERS.  PRESS <Esc>"}};
  LoadWithChoice("[SHELVES]", "");
  for (const auto& c : cases) {
    if (c.exists) MemberFileBytes().WriteTo(drive / "SHELVES.FIL");
    input->Check([this, c] { EXPECT_EQ(MessageLine(), c.message); }).Key(kEsc);
    data::Value& text = Current(2, 2);
    text = "KEPT";
    EXPECT_TRUE(editor::ShowValidInput(*ctx, FieldOf(2, 2), enterProgramDirectory));
    EXPECT_EQ(data->values[2], "KEPT") << c.message;
    // The Esc was read, so the message waited for a key before the call returned.
    EXPECT_EQ(input->StepsLeft(), 0u) << c.message;
  }
}

TEST_F(ValidInputTest, MemberFileCodes) {
  struct Case {
    std::string code, file;
  };
  // An opening bracket makes a code a file name and the closing one may be missing. Blanks at the
  // end go, inside the bracket or after it, while one in the middle stays: "[A B ]" gives "A
  // B.FIL". Without the bracket the result is empty.
  const Case cases[] = {{"[WALLS]", "WALLS.FIL"}, {"[WALLS]   ", "WALLS.FIL"}, {"[AB", "AB.FIL"},
                        {"[A B ]", "A B.FIL"},   {"WALLS", ""},             {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(editor::MemberFileOfChoice(c.code), c.file) << c.code;
}

TEST_F(ValidInputTest, NoListWithoutMemoryForTheScreen) {
  // With 100 bytes left the list cannot save the screen below it. The call still returns true, as
  // for a list left with Esc, and the text set below has to survive.
  platform::HeapBlock filler(test.machine.heap, test.machine.heap.TotalFree() - 100);
  Current(2, 2) = "AB";
  EXPECT_TRUE(editor::ShowValidInput(*ctx, FieldOf(2, 2), enterProgramDirectory));
  EXPECT_EQ(data->values[2], "AB");
  EXPECT_EQ(Text(12).find("Valid Choices"), std::string::npos);
}

}  // namespace
}  // namespace editor_test

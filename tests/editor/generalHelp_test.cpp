#include "editor/generalHelp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editorFixture.h"
#include "ui/screenOutput.h"

namespace editor_test {
namespace {

constexpr uint8_t kEsc = 27;

struct GeneralHelpTest : EditorTest {
  std::function<void()> enterProgramDirectory = [this] { ASSERT_TRUE(test.machine.files.ChangeDirectory("C:\\")); };

  void WriteHelp(const std::string& bytes) {
    // Binary mode keeps the line ends and the NUL exactly as given. The temporary stream closes at
    // the end of the statement, so the file is complete before it is read.
    std::ofstream(drive / "ZERUDARO.HLP", std::ios::binary) << bytes;
  }
  std::vector<std::string> ReadBack() {
    auto file = platform::DosTextFile::OpenRead(test.machine.files, "C:\\ZERUDARO.HLP");
    EXPECT_TRUE(file);
    return editor::ReadHelpLines(file.Value());
  }
};

// A caret and the character after it become that character's code less 64: "^X" is 0x58 - 0x40 =
// 0x18, "^^" is 0x1E. A second caret stays as text, and one at the end of the line is dropped.
TEST(HelpLineTextTest, OnlyTheFirstCaretOfALine) {
  struct Case {
    std::string line, shown;
  };
  const Case cases[] = {
      {"^X or Shift-Tab", "\x18 or Shift-Tab"},
      {" ^[ left  ^Z right", " \x1B left  ^Z right"},
      {"no caret", "no caret"},
      {"ends in ^", "ends in "},
      {"^", ""},
      {"^^", std::string(1, '\x1E')},
  };
  for (const auto& c : cases) EXPECT_EQ(editor::HelpLineText(c.line), c.shown) << c.line;
}

TEST_F(GeneralHelpTest, LinesAsTheFileHoldsThem) {
  const std::string longLine(100, 'L');
  // The explicit lengths 11 and 10 are needed because a string built from a bare literal would end
  // at the NUL.
  WriteHelp("first\r\n" + longLine + "\r\n" + std::string("NUL\0inside\n", 11) + std::string(79, 'c') +
            "^\nlast without an end");
  // The 100 characters are cut to 80. The line of 79 and a caret just fits, then loses the caret,
  // which shows that reading also converts.
  const std::vector<std::string> expected = {"first", std::string(80, 'L'), std::string("NUL\0inside", 10),
                                             std::string(79, 'c'), "last without an end"};
  EXPECT_EQ(ReadBack(), expected);
}

TEST_F(GeneralHelpTest, ShowsTheListAndPutsTheScreenBack) {
  WriteHelp("  GENERAL HELP\r\n ^X up\r\n");
  ui::WriteAt(tk, "THE EDITING SCREEN", 10, 12, tk.display.brightAttr);
  const std::string before = Screen();
  input->Check([this] {
    EXPECT_NE(Text(1).find("GENERAL HELP AND LISTING OF KEY FUNCTIONS"), std::string::npos);
    EXPECT_EQ(Text(2, 4, 17), "  GENERAL HELP");
    EXPECT_EQ(Text(3, 4, 8), " \x18 up");
    EXPECT_EQ(Char(1, 23), '\xC8') << "21 rows below the top edge";
  });
  input->Key(kEsc);
  editor::ShowGeneralHelp(tk, test.machine.files, enterProgramDirectory);
  EXPECT_EQ(Screen(), before);
}

TEST_F(GeneralHelpTest, LongLinesAreCutAtTheFrame) {
  WriteHelp(std::string(80, 'a') + "\r\n" + std::string(78, 'b') + "\r\nshort\r\n");
  input->Check([this] {
    EXPECT_EQ(Text(2, 3, 79), " " + std::string(76, 'a'));
    EXPECT_EQ(Text(3, 3, 79), " " + std::string(76, 'b'));
    for (int row = 2; row <= 4; ++row) {
      EXPECT_EQ(Char(1, row), '\xBA') << row;
      EXPECT_EQ(Char(80, row), '\xBA') << row;
    }
    EXPECT_EQ(Text(4, 3, 9), " short ");
  });
  input->Key(kEsc);
  editor::ShowGeneralHelp(tk, test.machine.files, enterProgramDirectory);
}

TEST_F(GeneralHelpTest, EmptyFileShowsTheEmptyBoxAndEscLeaves) {
  WriteHelp("");
  const std::string before = Screen();
  input->Check([this] {
    EXPECT_NE(Text(1).find("GENERAL HELP AND LISTING OF KEY FUNCTIONS"), std::string::npos);
    EXPECT_EQ(Text(2, 2, 79), std::string(78, ' '));
  });
  input->Key(kEsc);
  editor::ShowGeneralHelp(tk, test.machine.files, enterProgramDirectory);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(GeneralHelpTest, MissingFileOrNoMemory) {
  input->Check([this] {
    EXPECT_NE(Text(23).find("ZERUDARO.HLP NOT FOUND.  PRESS <Esc>"), std::string::npos);
  }).Key(kEsc);
  editor::ShowGeneralHelp(tk, test.machine.files, enterProgramDirectory);
  EXPECT_EQ(input->StepsLeft(), 0u);

  WriteHelp("a line\r\n");
  const std::string before = Screen();
  platform::HeapBlock filler(test.machine.heap, test.machine.heap.TotalFree() - 100);
  editor::ShowGeneralHelp(tk, test.machine.files, enterProgramDirectory);  // waits for no key
  EXPECT_EQ(Screen(), before);
}

}  // namespace
}  // namespace editor_test

#include "print/viewTextFile.h"

#include <gtest/gtest.h>

#include "printFixture.h"
#include "platform/headlessDisplay.h"

namespace print_test {
namespace {

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

struct ViewTest : PrintTest {
  // The number is what the display can show, and the viewer picks its mode from it: 25 stays 25,
  // 49 gives 43 and 50 gives 50. Call this before ViewTextFile.
  void Rows(int available) { test.machine.display = std::make_unique<platform::HeadlessDisplay>(available); }
  // Text rows 2 to L - 1, trailing blanks left off.
  std::vector<std::string> Shown() const {
    std::vector<std::string> rows;
    for (int row = 2; row < test.machine.video.Rows(); ++row) {
      std::string text = Text(row);
      text.erase(text.find_last_not_of(' ') + 1);
      rows.push_back(text);
    }
    return rows;
  }
  // The rows a screen should show: numbered lines first to last, then blanks.
  std::vector<std::string> Expected(int first, int last, bool numbered = true) const {
    std::vector<std::string> rows;
    for (int i = first; i <= last; ++i) {
      std::string n = std::to_string(i);
      rows.push_back((numbered ? std::string(4 - n.size(), ' ') + n + "  " : "") + "line " + n);
    }
    // Pads with empty strings to the L - 2 rows shown, so a range like 1 to 0 describes a blank
    // screen.
    rows.resize(static_cast<size_t>(test.machine.video.Rows() - 2));
    return rows;
  }
  void ExpectScreen(int first, int last, bool numbered = true) {
    // Expected is built inside the check, once the viewer has set its mode; before that, Rows()
    // could give another height.
    input->Check([=, this] { EXPECT_EQ(Shown(), Expected(first, last, numbered)) << first << " to " << last; });
  }
  void Key(uint8_t scanCode) { input->Extended(scanCode); }
  // The release is taken in while the key is read; one more poll before a check.
  void Click(int column, int row) { input->Click(column, row).Idle(); }
};

TEST_F(ViewTest, EveryKeyAtBothEndsOfAFileOn25Rows) {
  Rows(25);
  WriteFile("A.DAT", Lines(30));
  input->Check([this] {
    EXPECT_EQ(test.machine.video.Rows(), 25);
    EXPECT_EQ(Text(1, 30, 51), "CONTENTS OF : C:\\A.DAT");
    EXPECT_EQ(Attrs(1, 30, 51), std::string(22, 'R'));
    EXPECT_EQ(Text(25, 1, 27), "\x18 \x19 Home End PgUp PgDn-move");
    EXPECT_EQ(Text(25, 78, 80), "Esc");
    EXPECT_EQ(Attrs(2, 1, 12), std::string(12, 'B'));
  });
  ExpectScreen(1, 23);
  Key(scan::kPgUp), ExpectScreen(1, 23);   // never above line 1
  Key(scan::kUp), ExpectScreen(1, 23);
  Key(scan::kPgDn), ExpectScreen(24, 30);  // the rest, then blank rows
  input->Check([this] { EXPECT_EQ(Attrs(24), std::string(80, 'D')); });
  Key(scan::kPgDn), ExpectScreen(24, 30);  // past the end: nothing
  Key(scan::kDown), ExpectScreen(24, 30);
  Key(scan::kPgUp), ExpectScreen(1, 23);
  Key(scan::kEnd), ExpectScreen(8, 30);
  Key(scan::kDown), ExpectScreen(9, 30);   // once more, the bottom row blank
  Key(scan::kDown), ExpectScreen(9, 30);
  Key(scan::kUp), ExpectScreen(8, 30);
  Key(scan::kHome), ExpectScreen(1, 23);
  Key(scan::kDown), ExpectScreen(2, 24);
  Key(scan::kUp), ExpectScreen(1, 23);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\A.DAT");
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(test.machine.video.Rows(), 25);
}

TEST_F(ViewTest, TallModeOn50RowsWithClicksOnTheLegend) {
  Rows(50);
  WithMouse();
  WriteFile("R.PRN", Lines(100));
  input->Check([this] {
    EXPECT_EQ(test.machine.video.Rows(), 50);
    EXPECT_EQ(Text(50, 1, 27), "\x18 \x19 Home End PgUp PgDn-move");
    EXPECT_EQ(Text(50, 78, 80), "Esc");
  });
  ExpectScreen(1, 48, false);               // an output file: no numbers
  Click(10, 50), ExpectScreen(53, 100, false);  // "End"
  Click(3, 50), ExpectScreen(54, 100, false);   // the down arrow: scrolled once more past the end
  input->Check([this] { EXPECT_EQ(Text(49), std::string(80, ' ')); });
  Click(6, 50), ExpectScreen(1, 48, false);     // "Home"
  Click(21, 50), ExpectScreen(49, 96, false);   // "PgDn"
  Click(16, 50), ExpectScreen(1, 48, false);    // "PgUp"
  Click(79, 50);                                // "Esc"
  print::ViewTextFile(tk, test.machine.files, "C:\\R.PRN");
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(test.machine.video.Rows(), 25);
}

TEST_F(ViewTest, FortyThreeRowsWhereTheDisplayHasFewerThanFifty) {
  Rows(49);
  WriteFile("A.DAT", Lines(2));
  input->Check([this] { EXPECT_EQ(test.machine.video.Rows(), 43); });
  ExpectScreen(1, 2);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\A.DAT");
}

TEST_F(ViewTest, ATerminalThatShrinksTakesTheViewerToTheRowsItHas) {
  Rows(50);
  WriteFile("R.PRN", Lines(100));
  Key(scan::kDown), ExpectScreen(2, 49, false);
  // No key: the viewer follows the terminal while it waits for one.
  input->Check([this] { Rows(25); }).Idle();
  input->Check([this] {
    EXPECT_EQ(test.machine.video.Rows(), 25);
    EXPECT_EQ(Text(1, 30, 51), "CONTENTS OF : C:\\R.PRN");
    EXPECT_EQ(Text(25, 1, 27), "\x18 \x19 Home End PgUp PgDn-move");
    EXPECT_EQ(Text(25, 78, 80), "Esc");
  });
  ExpectScreen(2, 24, false);
  Key(scan::kPgDn), ExpectScreen(25, 47, false);
  input->Check([this] { Rows(50); }).Idle();  // a larger one changes nothing
  ExpectScreen(25, 47, false);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\R.PRN");
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(test.machine.video.Rows(), 25);
}

TEST_F(ViewTest, AScreenThatEndsAtTheLastLine) {
  Rows(25);
  WriteFile("A.PRN", Lines(23));
  ExpectScreen(1, 23, false);
  Key(scan::kPgDn), ExpectScreen(1, 0, false);  // blank rows
  Key(scan::kPgUp), ExpectScreen(1, 23, false);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\A.PRN");
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(ViewTest, EmptyFileAndLongLines) {
  Rows(25);
  WriteFile("E.DAT", "");
  ExpectScreen(1, 0);
  Key(scan::kEnd), ExpectScreen(1, 0);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\E.DAT");

  // 100 characters: 80 kept; with the number in front, cut to 80.
  WriteFile("L.DAT", std::string(100, 'x') + "\r\n");
  input->Check([this] { EXPECT_EQ(Text(2), "   1  " + std::string(74, 'x')); }).Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\L.DAT");
  WriteFile("L.PRN", std::string(79, 'y') + "zzz\r\n");
  input->Check([this] { EXPECT_EQ(Text(2), std::string(79, 'y') + "z"); }).Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\L.PRN");
}

TEST_F(ViewTest, StopsLoadingWhileFourThousandBytesAreFreeAndGivesTheHeapBack) {
  Rows(25);
  WriteFile("A.DAT", Lines(30));
  // Room for exactly three lines above the reserve.
  auto& heap = test.machine.heap;
  const size_t keep = print::kViewerReserveBytes + 3 * print::kViewerLineBytes;
  ASSERT_TRUE(heap.TryReserve(heap.TotalFree() - keep));
  const size_t freeBefore = heap.TotalFree();
  input->Check([this] { EXPECT_NE(Text(23).find("NOT ENOUGH MEMORY TO LOAD ENTIRE FILE.  PRESS <Esc>"), std::string::npos); })
      .Key(27);
  ExpectScreen(1, 3);
  input->Key(27);
  print::ViewTextFile(tk, test.machine.files, "C:\\A.DAT");
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(heap.TotalFree(), freeBefore);
}

}  // namespace
}  // namespace print_test

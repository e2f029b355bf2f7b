#include "platform/windowConsole.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::LayOutConsoleText;
using platform::VideoMemory;

std::string Row(const VideoMemory& screen, int row) {
  std::string text;
  for (int column = 1; column <= VideoMemory::kColumns; ++column) text += static_cast<char>(screen.CharAt(column, row));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

TEST(WindowConsoleTest, TextAsAConsoleLaysItOut) {
  struct Case {
    std::string output;
    std::vector<std::string> rows;  // from row 1; the rest blank
  };
  const Case cases[] = {
      {"CASE 1\nNO ERRORS\n", {"CASE 1", "NO ERRORS"}},
      {"abc\rX", {"Xbc"}},                                   // a carriage return goes back
      {"a\tb\n\tc", {"a       b", "        c"}},              // tabs to every eighth column
      {"ab\bX", {"aX"}},                                     // a backspace steps back
      {"\x1b[1;31mRED\x1b[0m \x1b]0;title\a!", {"RED !"}},   // colours and titles left out
      {"caf\xc3\xa9 \xe2\x82\xac", {"caf\x82 ?"}},           // UTF-8 in code page 437
      {std::string(85, 'x'), {std::string(80, 'x'), "xxxxx"}},  // wrapped at 80
      {"\r\n", {}},
  };
  for (const Case& c : cases) {
    VideoMemory screen;
    LayOutConsoleText(c.output, screen);
    for (int row = 1; row <= 25; ++row) {
      const std::string want = static_cast<size_t>(row) <= c.rows.size() ? c.rows[static_cast<size_t>(row - 1)] : "";
      EXPECT_EQ(Row(screen, row), want) << "row " << row << " of " << c.output;
    }
    EXPECT_EQ(screen.AttrAt(1, 1), VideoMemory::kClearAttr);
  }
}

TEST(WindowConsoleTest, TheLastLinesAtTheBottomWhenThereAreMore) {
  std::string output;
  for (int i = 1; i <= 30; ++i) output += "line " + std::to_string(i) + "\n";
  VideoMemory screen;
  LayOutConsoleText(output, screen);
  EXPECT_EQ(Row(screen, 1), "line 6");
  EXPECT_EQ(Row(screen, 25), "line 30");
  screen.SetRows(50);  // a taller screen holds all of them
  LayOutConsoleText(output, screen);
  EXPECT_EQ(Row(screen, 1), "line 1");
  EXPECT_EQ(Row(screen, 30), "line 30");
  EXPECT_EQ(Row(screen, 31), "");
}

}  // namespace

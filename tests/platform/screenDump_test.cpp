/*
 * Takes screens through their text form and back: cells put into video memory are dumped, parsed
 * and compared with a direct capture of the same memory. Further tests fix the wording of
 * comparisons, break a good dump in one place at a time to see it refused, and read back the file
 * that the headless display leaves behind.
 */
#include "platform/screenDump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/headlessDisplay.h"
#include "support/screenDumpPrinter.h"

namespace {

using platform::ParseScreenDump;
using platform::VideoMemory;

// Each byte of the text is one cell, taken as a character code and not as UTF-8. The column is not
// wrapped, so callers keep the text within the row.
void Write(VideoMemory& video, int column, int row, std::string_view text, uint8_t attr) {
  for (char c : text) video.Put(column++, row, static_cast<uint8_t>(c), attr);
}

TEST(ScreenDumpTest, TextAndAttributeMapReadBack) {
  VideoMemory video;
  video.SetMode(3);
  Write(video, 1, 1, "Name:", 0x0B);
  Write(video, 7, 1, "\xC9\xCD\xBB", 0x0E);  // box corner, line, corner
  // The last cell of the screen, with an attribute used nowhere else, catches a dump that loses
  // the final row or column.
  video.Put(80, 25, 0x01, 0x60);
  const std::string dump = platform::DumpScreen(video);
  std::istringstream lines(dump);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "screen mode 3, 25 rows");
  std::getline(lines, line);
  // The row ends after its last visible character; the trailing blanks are not in the dump.
  EXPECT_EQ(line, "Name: ╔═╗");
  // Reads on to row 25 and keeps just that one; the rows between are blank.
  for (int row = 2; row <= 25; ++row) std::getline(lines, line);
  EXPECT_EQ(line, std::string(79, ' ') + "☺");
  std::getline(lines, line);
  // Letters go to attributes in the order they are met from the top left: 0B on the name, 07 on
  // the gap, then 0E and 60.
  EXPECT_EQ(line, "attributes a=0B b=07 c=0E d=60");
  std::getline(lines, line);
  // Five cells of a, the gap at column 6, three of c and 71 of b make up the 80 columns.
  EXPECT_EQ(line, "aaaaabcccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

  const auto parsed = ParseScreenDump(dump);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, platform::CaptureScreen(video));
}

TEST(ScreenDumpTest, ManyAttributesFallBackToHex) {
  VideoMemory video;
  video.SetRows(43);
  // 256 cells with 256 different attributes fill rows 1 to 3 and 16 columns of row 4, more than
  // single letters can name.
  for (int i = 0; i < 256; ++i)
    video.Put(i % 80 + 1, i / 80 + 1, static_cast<uint8_t>(i), static_cast<uint8_t>(i));
  const std::string dump = platform::DumpScreen(video);
  EXPECT_NE(dump.find("\nattributes hex\n000102030405"), std::string::npos);
  const auto parsed = ParseScreenDump(dump);
  ASSERT_TRUE(parsed);
  // Byte 0 reads back as a blank; everything else exactly.
  EXPECT_EQ(platform::CompareScreens(*parsed, platform::CaptureScreen(video)), "");
  EXPECT_EQ(parsed->characters[0], ' ');
  EXPECT_EQ(parsed->characters[255], 0xFF);
}

TEST(ScreenDumpTest, ComparisonNamesTheCellsThatDiffer) {
  VideoMemory expected, actual;
  Write(expected, 3, 2, "OK", 0x07);
  Write(actual, 3, 2, "OX", 0x70);
  // The O is the same character in both, but its attribute differs, and that alone makes a
  // difference.
  EXPECT_EQ(platform::CompareScreens(platform::CaptureScreen(expected), platform::CaptureScreen(actual)),
            "row 2 column 3: expected 'O' 07, got 'O' 70\nrow 2 column 4: expected 'K' 07, got 'X' 70\n");
  // The limit of 1 cuts the list, not the count: the closing line still gives both cells.
  EXPECT_EQ(platform::CompareScreens(platform::CaptureScreen(expected), platform::CaptureScreen(actual), 1),
            "row 2 column 3: expected 'O' 07, got 'O' 70\n2 cells differ in all\n");
  actual.SetMode(7);
  EXPECT_NE(platform::CompareScreens(platform::CaptureScreen(expected), platform::CaptureScreen(actual)), "");
}

TEST(ScreenDumpTest, MalformedDumpsAreRefused) {
  VideoMemory video;
  const std::string good = platform::DumpScreen(video);
  ASSERT_TRUE(ParseScreenDump(good));
  const size_t legend = good.find("attributes a=07");
  ASSERT_NE(legend, std::string::npos);
  // Swaps count characters at a position for other text; a count of 0 inserts.
  const auto replaced = [&](size_t at, size_t count, const std::string& with) {
    return good.substr(0, at) + with + good.substr(at + count);
  };
  // Skips the header line. In the legend, "attributes " is 11 characters, so +13 is the hex value
  // after "a=" and +16, past the line end, the first symbol of the map.
  const size_t firstRow = good.find('\n') + 1;
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"no header", good.substr(firstRow)},
      {"rows out of range", "screen mode 3, 51 rows\n"},
      {"cut short", good.substr(0, good.size() - 100)},
      {"unknown symbol", replaced(legend + 16, 1, "z")},
      {"bad legend", replaced(legend + 13, 2, "xy")},
      {"character outside the code page", replaced(firstRow, 0, "\xE2\x82\xAC")},
      {"row too long", replaced(firstRow, 0, std::string(81, 'x'))},
  };
  for (const Case& c : cases) EXPECT_FALSE(ParseScreenDump(c.text)) << c.what;
}

TEST(HeadlessDisplayTest, CountsPresentsAndLeavesTheLastFrameInItsFile) {
  // mkstemp writes the unique name into this array, so it cannot be a pointer to a literal. The
  // file is needed for its name alone, hence the close.
  char path[] = "/tmp/headlessDumpXXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  platform::HeadlessDisplay display(43, path);
  VideoMemory video;
  platform::MouseDriver mouse;
  EXPECT_EQ(display.AvailableRows(), 43);
  Write(video, 1, 1, "first", 0x07);
  display.Present(video, mouse);
  display.Present(video, mouse);
  Write(video, 1, 1, "second", 0x0E);
  display.Present(video, mouse);
  // The second frame equals the first and is counted all the same.
  EXPECT_EQ(display.PresentCount(), 3);
  EXPECT_EQ(display.LastFrame(), platform::CaptureScreen(video));
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const auto parsed = ParseScreenDump(text.str());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(*parsed, platform::CaptureScreen(video));
  std::remove(path);
}

}  // namespace

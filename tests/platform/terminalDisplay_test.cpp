/*
 * Presents frames of video memory through a TerminalDisplay and compares the escape sequences and
 * text it sends with expected strings. A memory file takes the terminal's place, so a test can
 * read back what a present added. Tests on the fixture change its video memory or mouse, call
 * Present and check the new bytes. The display sends changes against the frame, cursor position
 * and colours it left before, so the order of steps matters and an expected string holds only
 * after the presents above it.
 */
#include "platform/terminalDisplay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace {

using platform::TerminalDisplay;
using platform::VideoMemory;

// A display writing into a memory file, and the bytes of each present.
struct TerminalDisplayTest : ::testing::Test {
  // Must stay declared before display: members are initialised in declaration order, and display
  // takes this descriptor.
  int fd = memfd_create("terminal", 0);
  TerminalDisplay display{fd, {80, 25}};
  VideoMemory video;
  platform::MouseDriver mouse;
  off_t readAt = 0;

  ~TerminalDisplayTest() override { close(fd); }
  std::string Present() {
    display.Present(video, mouse);
    return Written();
  }
  // What was written since the last read.
  std::string Written() {
    std::string bytes;
    char chunk[4096];
    ssize_t n;
    // pread leaves the descriptor's own offset alone, which is where the display writes next;
    // readAt keeps the reading position apart from it.
    while ((n = pread(fd, chunk, sizeof chunk, readAt)) > 0) {
      bytes.append(chunk, static_cast<size_t>(n));
      readAt += n;
    }
    return bytes;
  }
  void SetUp() override {
    ASSERT_GE(fd, 0);
    video.SetMode(3);
  }
};

TEST_F(TerminalDisplayTest, FirstFrameErasesAndWritesEveryRow) {
  const std::string bytes = Present();
  // Row 1 needs no move because the home sequence already put the cursor there; the later rows
  // each start with one.
  std::string expected = "\x1b[0m\x1b[2J\x1b[H\x1b[37;40m" + std::string(80, ' ');
  for (int row = 2; row <= 25; ++row) expected += "\x1b[" + std::to_string(row) + "H" + std::string(80, ' ');
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Present(), "");  // nothing changed, nothing sent
  EXPECT_EQ(display.BytesWritten(), expected.size());
}

TEST_F(TerminalDisplayTest, LaterFramesSendOnlyTheChangesWithTheCheapestMoves) {
  Present();
  struct Step {
    const char* what;
    int column, row;
    uint8_t character, attr;
    std::string bytes;
  };
  // Each step starts from the cursor and colours the step before left. After 'Z' in column 13 the
  // cursor is in column 14, so column 23 is nine cells forward. Rewriting one blank costs one
  // byte, where a cursor-forward sequence would cost at least three.
  const Step steps[] = {
      {"one cell, cursor unknown after the last column", 10, 5, 'X', 0x07, "\x1b[5;10HX"},
      {"the next cell: no move at all", 11, 5, 'Y', 0x07, "Y"},
      {"one unchanged cell between: rewritten, not skipped", 13, 5, 'Z', 0x07, " Z"},
      {"a gap of nine: cursor forward", 23, 5, 'W', 0x07, "\x1b[9CW"},
      {"a new attribute: only the changed colour", 24, 5, 'V', 0x0E, "\x1b[93mV"},
      {"back one cell: a backspace", 24, 5, 'U', 0x0E, "\bU"},
      {"next row, first column", 1, 6, 'Q', 0x0E, "\r\nQ"},
      {"blink added", 2, 6, 'R', 0x8E, "\x1b[5mR"},
      {"two rows up and far right", 70, 4, 'S', 0x0E, "\x1b[4;70H\x1b[25mS"},
      {"the last cell of the screen", 80, 25, 'T', 0x0E, "\x1b[25;80HT"},
      {"then cursor position is unknown", 79, 25, 'T', 0x0E, "\x1b[25;79HT"},
  };
  for (const Step& s : steps) {
    video.Put(s.column, s.row, s.character, s.attr);
    EXPECT_EQ(Present(), s.bytes) << s.what;
  }
}

TEST_F(TerminalDisplayTest, OnRawOutputALineFeedMovesStraightDown) {
  const int rawFd = memfd_create("raw", 0);
  ASSERT_GE(rawFd, 0);
  {
    TerminalDisplay raw{rawFd, {80, 25}, true};
    raw.Present(video, mouse);
    off_t at = lseek(rawFd, 0, SEEK_END);
    // Changes one cell, presents, and returns just the bytes added: the file's new end minus the
    // old one, which then moves up for the next call.
    const auto next = [&](int column, int row) {
      video.Put(column, row, '|', 0x07);
      raw.Present(video, mouse);
      std::string bytes(static_cast<size_t>(lseek(rawFd, 0, SEEK_END) - at), '\0');
      EXPECT_EQ(pread(rawFd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
      at += static_cast<off_t>(bytes.size());
      return bytes;
    };
    EXPECT_EQ(next(40, 5), "\x1b[5;40H|");
    EXPECT_EQ(next(41, 6), "\n|") << "one row down in the column the cursor is in";
    // The last '|' went to column 41 of row 6 and left the cursor in column 42, so two line feeds
    // reach row 8.
    EXPECT_EQ(next(42, 8), "\n\n|");
    EXPECT_EQ(next(1, 9), "\r\n|");
  }
  close(rawFd);
  // Where a CR may be added to a LF, going down keeps to CUD.
  Present();
  video.Put(50, 15, '|', 0x07);
  Present();
  // Column 51 is where the cursor stands after writing column 50, so this cell is straight below
  // it.
  video.Put(51, 16, '|', 0x07);
  EXPECT_EQ(Present(), "\x1b[B|");
}

TEST_F(TerminalDisplayTest, SeveralChangesInOneRowAreOneRun) {
  Present();
  for (int c = 1; c <= 5; ++c) video.Put(30 + c, 3, static_cast<uint8_t>('a' + c), 0x07);
  video.Put(31, 4, 'z', 0x70);
  EXPECT_EQ(Present(), "\x1b[3;31Hbcdef\x1b[4;31H\x1b[30;47mz");
}

TEST_F(TerminalDisplayTest, MousePointerIsDrawnOverTheCellWithoutChangingVideoMemory) {
  Present();
  video.Put(5, 2, 'M', 0x0E);
  mouse.SetInstalled(true);
  // The first mask is ANDed with the cell and the second XORed: 0x0E4D ('M' in 0x0E) becomes
  // 0x004D, then 0x404D, which keeps the character and makes the attribute 0x40.
  mouse.SetTextCursor(0x00FF, 0x4000);  // the colour scheme's: black on red
  mouse.ShowPointer();
  // Shown, but nowhere yet: no pointer until the mouse first reports.
  EXPECT_EQ(Present(), "\x1b[2;5H\x1b[93mM");
  EXPECT_EQ(Present(), "");
  mouse.Report(0, 5, 2);
  EXPECT_EQ(Present(), "\b\x1b[30;41mM");
  EXPECT_EQ(video.AttrAt(5, 2), 0x0E);
  mouse.Report(0, 6, 2);  // moved one to the right: both cells change
  EXPECT_EQ(Present(), "\b\x1b[93;40mM\x1b[30;41m ");
  mouse.HidePointer();
  // Only column 6 differs now, as the move already restored column 5; the cursor stands in column
  // 7, hence the backspace.
  EXPECT_EQ(Present(), "\b\x1b[37;40m ");
}

TEST_F(TerminalDisplayTest, MonochromeModeFoldsInvisibleCellsToBlanks) {
  video.SetMode(7);
  Present();
  video.Put(1, 1, 'A', 0x00);  // invisible: looks like the blank already there
  video.Put(3, 1, 'B', 0x88);
  EXPECT_EQ(Present(), "");
  // The first frame ended in the last column and left the cursor position unknown, so this move is
  // absolute although nothing was sent in between.
  video.Put(2, 1, 'C', 0x01);
  EXPECT_EQ(Present(), "\x1b[1;2H\x1b[4mC");
}

TEST_F(TerminalDisplayTest, LayoutChangeRepaintsEverything) {
  TerminalDisplay tall{fd, {80, 43}};
  auto present = [&] {
    tall.Present(video, mouse);
    return Written();
  };
  video.SetRows(43);
  // Reads away the first frame, so that the bytes taken below belong to the repaint alone.
  present();
  video.SetRows(25);
  // The row count is again what the last present saw, so comparing counts alone would not show
  // that the layout had changed.
  video.SetRows(43);
  const std::string bytes = present();
  EXPECT_EQ(bytes.substr(0, 11), "\x1b[0m\x1b[2J\x1b[H");
  EXPECT_NE(bytes.find("\x1b[43H"), std::string::npos);
  EXPECT_EQ(bytes.find("\x1b[44H"), std::string::npos);
  tall.Invalidate();
  EXPECT_EQ(present().substr(0, 8), "\x1b[0m\x1b[2J");
}

TEST(TerminalDisplayWriteTest, OutputThatDidNotArriveIsSentAgainWhole) {
  const int fd = open("/dev/null", O_RDONLY);  // every write fails
  ASSERT_GE(fd, 0);
  VideoMemory video;
  platform::MouseDriver mouse;
  TerminalDisplay display{fd, {80, 25}};
  display.Present(video, mouse);
  const uint64_t first = display.BytesWritten();
  display.Present(video, mouse);  // unchanged, but the screen is unknown
  EXPECT_EQ(display.BytesWritten(), 2 * first);
  close(fd);
}

TEST(TerminalDisplaySizeTest, TooSmallATerminalShowsOneLineUntilItIsBigEnough) {
  const int fd = memfd_create("terminal", 0);
  ASSERT_GE(fd, 0);
  VideoMemory video;
  platform::MouseDriver mouse;
  TerminalDisplay display{fd, {70, 20}};
  display.Present(video, mouse);
  const std::string message = "Please make the terminal at least 80 x 25 (now 70 x 20)";
  // The display is the only writer and started at offset 0, so the current offset is the number of
  // bytes it wrote.
  std::string bytes(static_cast<size_t>(lseek(fd, 0, SEEK_CUR)), '\0');
  ASSERT_EQ(pread(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  EXPECT_EQ(bytes, "\x1b[0m\x1b[2J\x1b[H" + message);
  video.Put(1, 1, 'X', 0x07);
  display.Present(video, mouse);
  EXPECT_EQ(display.BytesWritten(), bytes.size());  // the message stays, nothing else
  // The terminal's real height is reported, not the 25 rows the screen needs.
  EXPECT_EQ(display.AvailableRows(), 20);
  close(fd);
}

}  // namespace

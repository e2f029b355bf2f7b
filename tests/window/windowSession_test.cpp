// The window under Xvfb: the picture as the screen shows it at two sizes,
// keys from xdotool as BIOS bytes, lone modifiers, the keyboard grab, clicks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "expectedPicture.h"
#include "windowFixture.h"
#include "windowKeyTable.h"

namespace {

using platform::VideoMemory;
using window_test::Shell;
using window_test::TakeShot;
using window_test::WindowFixture;

class WindowSessionTest : public WindowFixture {};

std::string Show(const std::vector<uint8_t>& bytes) {
  std::ostringstream out;
  for (uint8_t b : bytes) out << int(b) << ' ';
  return out.str();
}

// Each dot of each cell, `scale` times over, where the window shows it;
// and the border black.
void ExpectOnScreen(const VideoMemory& video, const SDL_Rect& frame, const platform::PictureRect& place,
                    const std::string& what) {
  const auto shot = TakeShot(frame.x, frame.y, frame.w, frame.h);
  ASSERT_EQ(shot.pixels.size(), static_cast<size_t>(frame.w * frame.h)) << what;
  const int cellHeight = platform::CellHeight(video.Rows());
  int wrong = 0;
  for (int sy = 0; sy < frame.h; ++sy) {
    for (int sx = 0; sx < frame.w; ++sx) {
      const int px = (sx - place.x), py = (sy - place.y);
      uint32_t want = 0;
      if (px >= 0 && py >= 0 && px < place.width && py < place.height) {
        const int dotX = px / place.scale, dotY = py / place.scale;
        const int column = dotX / 8 + 1, row = dotY / cellHeight + 1;
        want = window_test::ExpectedDot(video, column, row, dotX % 8, dotY % cellHeight, false) & 0xFFFFFF;
      }
      const uint32_t got = shot.At(frame.x + sx, frame.y + sy);
      if (got != want && ++wrong <= 3)
        ADD_FAILURE() << what << ": at " << sx << "," << sy << std::hex << " 0x" << got << ", not 0x" << want;
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST_F(WindowSessionTest, ThePictureScaledByWholeNumbersAndCentred) {
  struct Case {
    int width, height, scale, rows, mode;
  };
  const Case cases[] = {
      {1280, 800, 2, 25, 3},
      {1500, 950, 2, 50, 7},   // letterboxed around twice the picture
      {1000, 700, 1, 43, 3},   // once, centred in the rest
  };
  for (const Case& c : cases) {
    video_.SetMode(c.mode);
    video_.SetRows(c.rows);
    for (int row = 1; row <= c.rows; ++row)
      for (int column = 1; column <= VideoMemory::kColumns; ++column)
        video_.Put(column, row, static_cast<uint8_t>(row * 80 + column), static_cast<uint8_t>((row + column) & 0x7F));
    Resize(c.width, c.height);
    display_->Present(video_, mouse_);
    const auto place = session_->Placement();
    EXPECT_EQ(place.scale, c.scale);
    EXPECT_EQ(place.x, (c.width - 640 * c.scale) / 2);
    ExpectOnScreen(video_, Frame(), place,
                   std::to_string(c.width) + " x " + std::to_string(c.height) + ", " + std::to_string(c.rows) + " rows");
  }
}

// Without a window manager nothing holds the window to its least size: the
// picture is cut to the window, never drawn past it.
TEST_F(WindowSessionTest, AWindowSmallerThanThePictureShowsItsMiddle) {
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= VideoMemory::kColumns; ++column)
      video_.Put(column, row, static_cast<uint8_t>(row * 80 + column), static_cast<uint8_t>((row + column) & 0x7F));
  Resize(1280, 800);
  ASSERT_EQ(Shell(Xdotool("windowsize --sync " + std::to_string(XWindow()) + " 500 300")), 0);
  ASSERT_TRUE(PollUntil([&] { return Frame().w == 500 && Frame().h == 300 && !session_->Damaged(); }));
  video_.Put(40, 13, 'X', 0x4F);  // and a changed band after the whole
  PollFor(100);
  const auto place = session_->Placement();
  EXPECT_EQ(place.x, -70);
  EXPECT_EQ(place.y, -50);
  ExpectOnScreen(video_, Frame(), place, "500 x 300");
}

TEST_F(WindowSessionTest, TheTextCursorBlinksAsAnUnderlineOnItsCell) {
  struct Case {
    int mode, rows;
    uint8_t attr;  // a foreground other than the black of the cleared screen
  };
  Resize(1280, 800);
  for (const Case& c : {Case{3, 25, 0x1F}, Case{7, 50, 0x0F}}) {
    const std::string what = "mode " + std::to_string(c.mode) + ", " + std::to_string(c.rows) + " rows";
    video_.SetMode(c.mode);
    video_.SetRows(c.rows);
    video_.Put(12, 7, 'A', c.attr);
    video_.SetCursor({12, 7, true});
    VideoMemory hidden = video_;
    hidden.SetCursor({12, 7, false});
    // Whether the screen shows the underline now: the cursor's first line
    // of cell 12,7 all in the cell's foreground.
    const auto underlined = [&] {
      const auto place = session_->Placement();
      const SDL_Rect frame = Frame();
      const int cellHeight = platform::CellHeight(c.rows);
      const int y = frame.y + place.y + (6 * cellHeight + platform::CursorFirstLine(cellHeight)) * place.scale;
      const int x = frame.x + place.x + 11 * 8 * place.scale;
      const auto shot = TakeShot(x, y, 8 * place.scale, 1);
      const uint32_t ink = platform::LookOf(c.mode, c.attr, false).foreground & 0xFFFFFF;
      for (uint32_t dot : shot.pixels)
        if (dot != ink) return false;
      return true;
    };
    ASSERT_TRUE(PollUntil(underlined)) << what;
    ExpectOnScreen(video_, Frame(), session_->Placement(), what + ", cursor on");
    ASSERT_TRUE(PollUntil([&] { return !underlined(); })) << what;
    ExpectOnScreen(hidden, Frame(), session_->Placement(), what + ", cursor off");
    ASSERT_TRUE(PollUntil(underlined)) << what;  // and back: it blinks
    video_.SetCursor(hidden.Cursor());
    PollFor(300);
    ExpectOnScreen(hidden, Frame(), session_->Placement(), what + ", cursor hidden");
  }
}

TEST_F(WindowSessionTest, EveryKeyOfTheTableArrivesAsItsBiosBytes) {
  Focus();
  const std::vector<window_test::KeyRow> table = window_test::KeyboardTable();
  // Typed text arrives as text: the character, in code page 437.
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> typed = {
      {"a", {'a'}}, {"shift+a", {'A'}}, {"7", {'7'}}, {"shift+1", {'!'}}, {"minus", {'-'}}, {"space", {' '}}};
  for (const auto& row : table) {
    if (row.bytes.empty()) continue;
    typed_.clear();
    ASSERT_EQ(Shell(Xdotool("key --clearmodifiers " + row.xdotool)), 0);
    EXPECT_TRUE(PollUntil([&] { return typed_.size() >= row.bytes.size() && keyboard_.ShiftFlags() == 0; }));
    PollFor(30);
    EXPECT_EQ(Show(typed_), Show(row.bytes)) << row.xdotool;
  }
  for (const auto& [name, bytes] : typed) {
    typed_.clear();
    ASSERT_EQ(Shell(Xdotool("key " + name)), 0);
    EXPECT_TRUE(PollUntil([&] { return typed_.size() >= bytes.size(); }));
    PollFor(30);
    EXPECT_EQ(Show(typed_), Show(bytes)) << name;
  }
}

TEST_F(WindowSessionTest, ShiftCtrlAndAltAloneAreShiftFlags) {
  Focus();
  struct Case {
    std::vector<std::string> names;
    uint8_t flags;
  };
  const Case cases[] = {{{"Shift_L"}, 2},   {{"Shift_R"}, 1}, {{"Control_L"}, 4},
                        {{"Control_R"}, 4}, {{"Alt_L"}, 8},   {{"Alt_L", "Shift_R"}, 9}};
  for (const Case& c : cases) {
    std::string keys;
    for (const std::string& name : c.names) keys += std::to_string(window_test::KeycodeOf(name)) + " ";
    ASSERT_EQ(Shell(Xdotool("keydown " + keys)), 0);
    EXPECT_TRUE(PollUntil([&] { return keyboard_.ShiftFlags() == c.flags; }))
        << c.names[0] << ": " << int(keyboard_.ShiftFlags());
    ASSERT_EQ(Shell(Xdotool("keyup " + keys)), 0);
    EXPECT_TRUE(PollUntil([&] { return keyboard_.ShiftFlags() == 0; })) << c.names[0] << " released";
  }
  EXPECT_TRUE(typed_.empty()) << Show(typed_);
  // Pressed and let go at once, the flags are still seen on a poll of their own.
  ASSERT_EQ(Shell(Xdotool("key " + std::to_string(window_test::KeycodeOf("Alt_L")))), 0);
  EXPECT_TRUE(PollUntil([&] { return keyboard_.ShiftFlags() == 8; }));
  EXPECT_TRUE(PollUntil([&] { return keyboard_.ShiftFlags() == 0; }));
}

TEST_F(WindowSessionTest, TheGrabTakesAltF4AndAltTabFromTheDesktop) {
  // A stand-in for a window manager: it grabs Alt-F4 and Alt-Tab on the
  // root window, as desktops do, and notes every one it gets.
  const std::string thiefLog = ::testing::TempDir() + "/keyThief.log";
  std::remove(thiefLog.c_str());
  ASSERT_EQ(Shell(std::string(KEY_THIEF) + " >" + thiefLog + " 2>&1 & echo $! >" + thiefLog + ".pid"), 0);
  auto thiefSaw = [&] {
    std::ifstream log(thiefLog);
    std::stringstream text;
    text << log.rdbuf();
    return text.str();
  };
  ASSERT_TRUE(PollUntil([&] { return thiefSaw().find("ready") != std::string::npos; })) << thiefSaw();
  Focus();  // the focus brings the grab
  ASSERT_EQ(Shell(Xdotool("key alt+F4 alt+Tab")), 0);
  EXPECT_TRUE(PollUntil([&] { return typed_.size() >= 3 && keyboard_.ShiftFlags() == 0; }));
  EXPECT_EQ(Show(typed_), Show({0, 107, 9}));
  // Without the grab the desktop has them: the test sees the difference.
  session_->SetKeyboardGrab(false);
  PollFor(100);
  typed_.clear();
  ASSERT_EQ(Shell(Xdotool("key alt+F4")), 0);
  EXPECT_TRUE(PollUntil([&] { return thiefSaw().find("F4") != std::string::npos; })) << thiefSaw();
  PollFor(100);
  EXPECT_TRUE(typed_.empty()) << Show(typed_);
  Shell("kill $(cat " + thiefLog + ".pid)");
}

TEST_F(WindowSessionTest, ClicksOnCellsAtTwoScales) {
  Focus();
  mouse_.Reset();
  struct Case {
    int width, height, rows, column, row;
  };
  const Case cases[] = {{1300, 850, 25, 78, 25}, {1300, 850, 25, 1, 1}, {700, 450, 50, 40, 33}};
  for (const Case& c : cases) {
    video_.SetRows(c.rows);
    Resize(c.width, c.height);
    display_->Present(video_, mouse_);
    const auto place = session_->Placement();
    const SDL_Rect frame = Frame();
    const int cellHeight = platform::CellHeight(c.rows);
    const int x = frame.x + place.x + ((c.column - 1) * 8 + 4) * place.scale;
    const int y = frame.y + place.y + ((c.row - 1) * cellHeight + cellHeight / 2) * place.scale;
    ASSERT_EQ(Shell(Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1")), 0);
    bool pressed = false, released = false;
    EXPECT_TRUE(PollUntil([&] {
      const auto status = mouse_.Status();
      if (status.buttons == 1 && status.x == (c.column - 1) * 8 && status.y == (c.row - 1) * 8) pressed = true;
      if (pressed && status.buttons == 0) released = true;
      return released;
    })) << "click at " << c.column << "," << c.row << " in " << c.width << " x " << c.height;
  }
}

}  // namespace

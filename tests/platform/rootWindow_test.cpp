// The input system's side of the root's window, with the test as the root
// on the other end of the link: frames sent only when what they show
// changed, keys, shift flags and mouse reports taken in as the window's own
// input takes them, tones sent, and a root that is gone or garbled.
#include "platform/rootWindow.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace platform;

class RootWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pair = WindowLink::Pair();
    ASSERT_TRUE(pair) << pair.Error().message;
    root_ = std::move(pair.Value().first);
    // The setting names an open descriptor, which the connection takes over.
    child_ = ::dup(pair.Value().second.Descriptor());
    auto handle = ConnectRootWindow(std::to_string(child_), output_.string());
    ASSERT_TRUE(handle) << handle.Error().message;
    window_ = std::move(handle).Value();
    display_ = window_.TakeDisplay();
    input_ = window_.TakeInput();
    speaker_ = window_.TakeSpeaker();
    video_.SetMode(3);
  }
  void TearDown() override { std::filesystem::remove(output_); }

  // What the root has received so far.
  std::vector<WireMessage> Received() {
    std::vector<WireMessage> messages;
    EXPECT_TRUE(root_.Receive(100, reader_));
    WireMessage message;
    while (reader_.Next(message)) messages.push_back(message);
    return messages;
  }
  void Send(std::vector<WireMessage> messages) {
    std::vector<uint8_t> bytes;
    for (const auto& message : messages) EncodeWire(message, bytes);
    ASSERT_TRUE(root_.Send(bytes));
  }
  std::vector<uint8_t> Typed() {
    std::vector<uint8_t> bytes;
    while (keyboard_.Waiting()) bytes.push_back(keyboard_.Read());
    return bytes;
  }

  std::filesystem::path output_ =
      std::filesystem::path(::testing::TempDir()) / ("root-window-output-" + std::to_string(::getpid()));
  WindowLink root_;
  WireReader reader_;
  int child_ = -1;
  WindowHandle window_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<Speaker> speaker_;
  VideoMemory video_;
  KeyboardBuffer keyboard_;
  MouseDriver mouse_;
};

TEST_F(RootWindowTest, AFrameGoesOnlyWhenWhatItShowsChanged) {
  mouse_.SetInstalled(true);
  video_.Put(1, 1, 'A', 0x1E);
  display_->Present(video_, mouse_);
  display_->Present(video_, mouse_);
  auto messages = Received();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(std::get<WireFrame>(messages[0]).video.CharAt(1, 1), 'A');
  EXPECT_EQ(std::get<WireFrame>(messages[0]).video.AttrAt(1, 1), 0x1E);

  // A cell, the cursor, the pointer: each is a new frame.
  video_.Put(80, 25, 'Z', 0x07);
  display_->Present(video_, mouse_);
  video_.SetCursor({.column = 5, .row = 3, .shown = true});
  display_->Present(video_, mouse_);
  mouse_.ShowPointer();
  mouse_.Report(0, 40, 12);
  display_->Present(video_, mouse_);
  display_->Present(video_, mouse_);
  messages = Received();
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(std::get<WireFrame>(messages[0]).video.CharAt(80, 25), 'Z');
  EXPECT_EQ(std::get<WireFrame>(messages[1]).video.Cursor(), (TextCursor{5, 3, true}));
  const WirePointer pointer = std::get<WireFrame>(messages[2]).pointer;
  EXPECT_TRUE(pointer.visible && pointer.placed);
  EXPECT_EQ(pointer.column, 40);
  EXPECT_EQ(pointer.row, 12);
}

TEST_F(RootWindowTest, AtThePauseTheFrameShowsTheProgramsOutputUnderTheRowsChangedSince) {
  std::ofstream(output_) << "CASE 1  OFFICE WING\nERROR: WALL AREA BELOW ZERO\n";
  video_.Put(1, 1, 'X', 0x07);
  display_->ShowOutputScreen(video_, true);
  video_.Put(1, 25, 'S', 0x0F);
  display_->Present(video_, mouse_);
  auto messages = Received();
  ASSERT_EQ(messages.size(), 1u);
  const VideoMemory& shown = std::get<WireFrame>(messages[0]).video;
  EXPECT_EQ(shown.CharAt(1, 1), 'C');
  EXPECT_EQ(shown.CharAt(1, 2), 'E');
  EXPECT_EQ(shown.CharAt(1, 25), 'S');
  // Off again, video memory alone.
  display_->ShowOutputScreen(video_, false);
  display_->Present(video_, mouse_);
  messages = Received();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(std::get<WireFrame>(messages[0]).video.CharAt(1, 1), 'X');
}

TEST_F(RootWindowTest, KeysShiftFlagsClicksAndACloseArriveAndAShiftChangeEndsThePoll) {
  Send({WireKey{'a', 0}, WireKey{0, 68}, WireMouse{1, 10, 5}, WireShiftFlags{8}, WireKey{0, 104}, WireShiftFlags{8},
        WireShiftFlags{0}});
  input_->Poll(100, keyboard_, mouse_);
  EXPECT_EQ(Typed(), (std::vector<uint8_t>{'a', 0, 68}));
  EXPECT_EQ(keyboard_.ShiftFlags(), 8);
  const MouseStatus click = mouse_.Status();
  EXPECT_EQ(click.buttons, 1);
  EXPECT_EQ(click.x, 72);
  EXPECT_EQ(click.y, 32);
  // Alt-F1 while Alt is held; the same flags again are no change.
  input_->Poll(0, keyboard_, mouse_);
  EXPECT_EQ(Typed(), (std::vector<uint8_t>{0, 104}));
  EXPECT_EQ(keyboard_.ShiftFlags(), 0);
  // The window's close: Esc, and the request standing.
  Send({WireClose{}});
  input_->Poll(100, keyboard_, mouse_);
  EXPECT_EQ(Typed(), (std::vector<uint8_t>{27}));
  EXPECT_TRUE(keyboard_.CloseRequested());
  EXPECT_FALSE(input_->Exhausted());
}

TEST_F(RootWindowTest, TonesGoToTheRoot) {
  speaker_->Tone(523, 0);
  speaker_->Tone(262, 1);
  const auto messages = Received();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(std::get<WireTone>(messages[0]), (WireTone{523, 0}));
  EXPECT_EQ(std::get<WireTone>(messages[1]), (WireTone{262, 1}));
}

TEST_F(RootWindowTest, AGoneRootEndsTheInputAndIsNoSignal) {
  Send({WireKey{'q', 0}});
  root_.Close();
  input_->Poll(100, keyboard_, mouse_);
  EXPECT_EQ(Typed(), (std::vector<uint8_t>{'q'}));
  input_->Poll(100, keyboard_, mouse_);
  EXPECT_TRUE(input_->Exhausted());
  // Frames to a gone root are dropped, not a signal that ends the program.
  display_->Present(video_, mouse_);
  speaker_->Tone(440, 0);
}

TEST_F(RootWindowTest, GarbledBytesFromTheRootEndTheInput) {
  const std::vector<uint8_t> garbage = {'Q', 1, 3, 0xFF, 0xFF};
  ASSERT_TRUE(root_.Send(garbage));
  input_->Poll(100, keyboard_, mouse_);
  input_->Poll(0, keyboard_, mouse_);
  EXPECT_TRUE(input_->Exhausted());
}

TEST(RootWindowSettingTest, ALinkSettingThatNamesNoConnectionIsRefusedInWords) {
  for (const char* setting : {"", "x", "1", "99999", "7 "}) {
    const auto window = ConnectRootWindow(setting, {});
    ASSERT_FALSE(window) << setting;
    EXPECT_NE(window.Error().message.find("QEL_WINDOW_LINK"), std::string::npos) << setting;
  }
}

}  // namespace

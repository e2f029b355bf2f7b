// The window through its module, as a run opens it (the built module,
// loaded at run time): the window shown under Xvfb with its display, input
// and speaker behind the platform's interfaces, taken by the display and
// input choices; a library that is not the module refused in words.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "platform/displayChoice.h"
#include "platform/inputChoice.h"
#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/videoMemory.h"
#include "platform/windowChoice.h"
#include "platform/windowPicture.h"
#include "xvfbServer.h"

namespace {

using platform::VideoMemory;
using window_test::TakeShot;

constexpr int kScreenWidth = 1600, kScreenHeight = 1000;

class WindowModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = window_test::XvfbServer::Start(kScreenWidth, kScreenHeight);
    if (!xvfb_) GTEST_SKIP() << "Xvfb is not installed or does not start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // The dots of the screen in the adapter's blue, once the display has shown
  // a blue screen (or 5 s have passed).
  int BlueDotsShown(platform::Display& display, platform::InputSource& input) {
    VideoMemory video;
    for (int row = 1; row <= video.Rows(); ++row)
      for (int column = 1; column <= VideoMemory::kColumns; ++column) video.Put(column, row, ' ', 0x1F);
    platform::KeyboardBuffer keyboard;
    platform::MouseDriver mouse;
    const uint32_t blue = platform::kTextColours[1] & 0xFFFFFF;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int dots = 0;
    do {
      display.Present(video, mouse);
      input.Poll(50, keyboard, mouse);
      const auto shot = TakeShot(0, 0, kScreenWidth, kScreenHeight);
      dots = 0;
      for (uint32_t pixel : shot.pixels) dots += (pixel & 0xFFFFFF) == blue;
    } while (dots < kWholePicture && std::chrono::steady_clock::now() < end);
    return dots;
  }

  static constexpr int kWholePicture = 640 * 400;
  std::unique_ptr<window_test::XvfbServer> xvfb_;
};

TEST_F(WindowModuleTest, TheModuleOpensTheWindowWithItsDisplayInputAndSpeaker) {
  auto window = platform::OpenWindow(WINDOW_MODULE, {});
  ASSERT_TRUE(window) << window.Error().message;
  ASSERT_TRUE(window->IsOpen());
  auto display = window->TakeDisplay();
  auto input = window->TakeInput();
  auto speaker = window->TakeSpeaker();
  ASSERT_NE(display, nullptr);
  ASSERT_NE(input, nullptr);
  ASSERT_NE(speaker, nullptr);
  EXPECT_EQ(display->AvailableRows(), VideoMemory::kMaxRows);
  EXPECT_GE(BlueDotsShown(*display, *input), kWholePicture);
  speaker->Tone(440, 30);  // on the dummy sound device: returns, silent
}

TEST_F(WindowModuleTest, TheChoicesTakeTheWindowsDisplayInputAndSpeaker) {
  platform::DisplaySettings settings;
  settings.display = "window";
  settings.windowModule = WINDOW_MODULE;
  auto display = platform::ChooseDisplay(settings);
  ASSERT_NE(display.display, nullptr) << display.problem;
  EXPECT_EQ(display.session, nullptr);
  ASSERT_TRUE(display.window.IsOpen());
  auto input = platform::ChooseInput(platform::InputSettings{}, nullptr, &display.window);
  ASSERT_TRUE(input) << input.Error().message;
  ASSERT_NE(input->input, nullptr);
  EXPECT_NE(input->speaker, nullptr);
  EXPECT_EQ(input->script, nullptr);
  EXPECT_EQ(display.window.TakeInput(), nullptr);  // taken, not shared
  EXPECT_GE(BlueDotsShown(*display.display, *input->input), kWholePicture);
  // What the window made goes before the window.
  input->input.reset();
  input->speaker.reset();
  display.display.reset();
}

TEST_F(WindowModuleTest, ALibraryThatIsNotTheModuleIsRefusedInWords) {
  const auto window = platform::OpenWindow(SDL2_LIBRARY, {});
  ASSERT_FALSE(window);
  EXPECT_NE(window.Error().message.find("is not the window module"), std::string::npos) << window.Error().message;
  EXPECT_NE(window.Error().message.find(SDL2_LIBRARY), std::string::npos) << window.Error().message;
}

}  // namespace

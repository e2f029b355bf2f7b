// A window of the program under a virtual X display: its session, display
// and input source, the keyboard and mouse they feed, and helpers to let
// events arrive, to give the window the focus and to look at it.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/videoMemory.h"
#include "platform/windowDisplay.h"
#include "platform/windowInput.h"
#include "platform/windowSession.h"
#include "xvfbServer.h"

namespace window_test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Installed("xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh installs it)";
    xvfb_ = XvfbServer::Start(1600, 1000);
    if (!xvfb_) GTEST_SKIP() << "Xvfb is not installed or does not start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto session = platform::WindowSession::Open({.scale = 2, .title = "window test", .placeFile = ""});
    ASSERT_TRUE(session) << session.Error().message;
    session_ = std::move(session).Value();
    display_ = std::make_unique<platform::WindowDisplay>(*session_);
    input_ = std::make_unique<platform::WindowInput>(*session_);
    mouse_.SetInstalled(true);
    PollFor(200);
  }
  void TearDown() override {
    input_.reset();
    display_.reset();
    session_.reset();
    xvfb_.reset();
  }

  // Lets events in for a while; the bytes that came go to `typed_`.
  void PollFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) PollOnce();
  }
  void PollOnce() {
    display_->Present(video_, mouse_);
    input_->Poll(10, keyboard_, mouse_);
    while (keyboard_.Waiting()) typed_.push_back(keyboard_.Read());
  }
  // Polls until the condition holds or 15 s have passed; whether it held.
  bool PollUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      PollOnce();
    }
    return condition();
  }

  unsigned long XWindow() const { return XWindowOf(session_->Window()); }
  std::string Xdotool(const std::string& arguments) const { return "xdotool " + arguments; }
  void Focus() {
    ASSERT_EQ(Shell(Xdotool("windowfocus --sync " + std::to_string(XWindow()))), 0);
    ASSERT_TRUE(PollUntil([&] { return SDL_GetKeyboardFocus() == session_->Window(); })) << "no focus";
  }
  // The window's place on the screen and its size.
  SDL_Rect Frame() const {
    SDL_Rect r{};
    SDL_GetWindowPosition(session_->Window(), &r.x, &r.y);
    SDL_GetWindowSize(session_->Window(), &r.w, &r.h);
    return r;
  }
  void Resize(int width, int height) {
    // In the top left corner, so that the largest fits the screen.
    SDL_SetWindowPosition(session_->Window(), 0, 0);
    SDL_SetWindowSize(session_->Window(), width, height);
    ASSERT_TRUE(PollUntil([&] {
      const SDL_Rect r = Frame();
      return r.x == 0 && r.y == 0 && r.w == width && r.h == height && !session_->Damaged();
    })) << "no resize to " << width << " x " << height;
    PollFor(100);
  }

  std::unique_ptr<XvfbServer> xvfb_;
  std::unique_ptr<platform::WindowSession> session_;
  std::unique_ptr<platform::WindowDisplay> display_;
  std::unique_ptr<platform::WindowInput> input_;
  platform::VideoMemory video_;
  platform::KeyboardBuffer keyboard_;
  platform::MouseDriver mouse_;
  std::vector<uint8_t> typed_;
};

}  // namespace window_test

// The root's one window under Xvfb, with the test as the session on the
// other side: a frame sent over the link is what the window shows, keys
// typed in it come back over the link, a program's output shows while it
// runs (keys then not taken), a tone sent is played (through SDL's disk
// audio driver, which writes the samples to a file), and garbled bytes end
// the link.
#include "vaduvoz/windowHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <variant>

#include "windowScreen.h"
#include "xvfbServer.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool WaitFor(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 15s;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

// The keys that come over the link within a while, as text.
std::string KeysCome(platform::WindowLink& link, platform::WireReader& reader, size_t count) {
  std::string keys;
  const auto end = std::chrono::steady_clock::now() + 15s;
  platform::WireMessage message;
  while (keys.size() < count && std::chrono::steady_clock::now() < end) {
    if (!link.Receive(100, reader)) break;
    while (reader.Next(message))
      if (const auto* key = std::get_if<platform::WireKey>(&message)) keys += static_cast<char>(key->character);
  }
  return keys;
}

void Send(platform::WindowLink& link, const platform::WireMessage& message) {
  std::vector<uint8_t> bytes;
  platform::EncodeWire(message, bytes);
  ASSERT_TRUE(link.Send(bytes));
}

TEST(WindowHostTest, ShowsFramesGivesKeysShowsARunAndRefusesGarbledBytes) {
  if (!window_test::Installed("xdotool")) GTEST_SKIP() << "xdotool is not installed";
  auto xvfb = window_test::XvfbServer::Start(1600, 1000);
  if (!xvfb) GTEST_SKIP() << "Xvfb is not installed or does not start";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const fs::path output = fs::path(::testing::TempDir()) / ("window-host-output-" + std::to_string(getpid()));
  const fs::path sound = fs::path(::testing::TempDir()) / ("window-host-sound-" + std::to_string(getpid()));
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", sound.c_str(), 1);
  auto opened = vaduvoz::WindowHost::Open(WINDOW_MODULE);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_TRUE(opened) << opened.Error().message;
  vaduvoz::WindowHost& host = *opened.Value();

  // The session, while this thread takes the window's events.
  std::thread session([&] {
    struct Finisher {
      vaduvoz::WindowHost& host;
      ~Finisher() { host.Finish(); }
    } finisher{host};
    auto attached = host.Attach();
    ASSERT_TRUE(attached) << attached.Error().message;
    platform::WindowLink link = std::move(attached).Value();
    platform::WireReader reader;
    platform::WireFrame frame;
    frame.video.SetMode(3);
    const std::string text = "ONE WINDOW FOR THE SESSION";
    for (size_t i = 0; i < text.size(); ++i) frame.video.Put(static_cast<int>(i) + 1, 1, text[i], 0x1E);
    Send(link, frame);

    std::string window;
    ASSERT_TRUE(WaitFor([&] {
      std::istringstream ids(window_test::CommandOutput("xdotool search --name '^zerudaro$' 2>/dev/null"));
      return static_cast<bool>(ids >> window);
    })) << "no window";
    ASSERT_TRUE(WaitFor([&] { return window_test::ScreenOfWindow(window, 1).starts_with(text); }))
        << window_test::ScreenOfWindow(window);
    ASSERT_EQ(window_test::Shell("xdotool windowfocus --sync " + window), 0);
    ASSERT_EQ(window_test::Shell("xdotool type --delay 40 ab"), 0);
    EXPECT_EQ(KeysCome(link, reader, 2), "ab");

    // A program runs: its output in the window as it grows; keys not taken.
    std::ofstream(output) << "PROGRAM SAYS HI\n";
    host.ShowRun(output.string());
    ASSERT_TRUE(WaitFor([&] { return window_test::ScreenOfWindow(window, 1).starts_with("PROGRAM SAYS HI "); }))
        << window_test::ScreenOfWindow(window);
    std::ofstream(output, std::ios::app) << "AND GOES ON";
    ASSERT_TRUE(WaitFor([&] { return window_test::ScreenOfWindow(window, 2).starts_with("AND GOES ON "); }))
        << window_test::ScreenOfWindow(window);
    ASSERT_EQ(window_test::Shell("xdotool type --delay 40 c"), 0);
    std::this_thread::sleep_for(200ms);
    host.EndRun();
    std::this_thread::sleep_for(100ms);  // a pass of the window's loop that began in the run
    ASSERT_EQ(window_test::Shell("xdotool type --delay 40 d"), 0);
    EXPECT_EQ(KeysCome(link, reader, 1), "d");

    // A tone, sounded by the root while the input system waits out its length.
    Send(link, platform::WireTone{523, 300});
    std::this_thread::sleep_for(600ms);

    // Garbled bytes: the window lets go of the link.
    const std::vector<uint8_t> garbage = {'Q', 1, 1, 0xFF, 0xFF};
    ASSERT_TRUE(link.Send(garbage));
    EXPECT_TRUE(WaitFor([&] { return !link.Receive(0, reader); })) << "the link stays open";
  });
  host.Run();
  session.join();
  opened.Value().reset();  // the sound file complete
  fs::remove(output);

  std::ifstream in(sound, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(sound);
  int crossings = 0;
  size_t sounding = 0;
  int16_t last = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto sample = static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    if (sample == 0) continue;
    ++sounding;
    if (last != 0 && (last < 0) != (sample < 0)) ++crossings;
    last = sample;
  }
  // 0.3 s of 523 Hz at 44100 samples a second.
  EXPECT_NEAR(static_cast<double>(sounding), 44100 * 0.3, 2) << bytes.size() << " bytes";
  EXPECT_NEAR(crossings, 2 * 523 * 3 / 10, 2);
}

}  // namespace

// What a frame of the window costs: drawing the text-mode picture of a whole
// screen that changed, that and showing it at twice the size (scaled into
// the window's surface and sent to the screen), and a key from SDL's event queue to the
// frame that shows its echo on the screen; beside them, as the baseline, a
// plain copy of as many bytes as the scaled frame holds. The same two again
// through the window the root program keeps: the frame sent by the input
// system over the link, taken in and shown by the root, and the key sent
// the other way to an input system on a thread of its own, which echoes it
// and presents. Without a desktop
// (no DISPLAY) the window is SDL's offscreen one; SDL_VIDEODRIVER chooses
// another.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/videoMemory.h"
#include "platform/windowDisplay.h"
#include "platform/rootWindow.h"
#include "platform/windowInput.h"
#include "platform/windowLink.h"
#include "platform/windowWire.h"
#include "platform/windowPicture.h"
#include "platform/windowSession.h"

namespace {

using platform::VideoMemory;

// Two screens that differ in every cell, so that each update draws them all.
void FillScreen(VideoMemory& video, int turn) {
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= VideoMemory::kColumns; ++column)
      video.Put(column, row, static_cast<uint8_t>('A' + (row + column + turn) % 26), static_cast<uint8_t>(turn ? 0x1E : 0x0B));
}

std::unique_ptr<platform::WindowSession> OpenWindow(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  auto session = platform::WindowSession::Open({.scale = 2, .title = "windowFrame_bench", .placeFile = ""});
  if (!session) {
    state.SkipWithError(session.Error().message.c_str());
    return nullptr;
  }
  return std::move(session).Value();
}

void BM_CopyOfAScaledFrame(benchmark::State& state) {
  std::vector<uint32_t> from(1280 * 800, 0xFF0000AA), to(1280 * 800);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void BM_PictureOfAWholeScreen(benchmark::State& state) {
  VideoMemory screens[2];
  FillScreen(screens[0], 0);
  FillScreen(screens[1], 1);
  platform::WindowPicture picture;
  platform::MouseDriver mouse;
  int turn = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(picture.Update(screens[turn], mouse, false));
    turn ^= 1;
  }
}

void BM_WholeScreenFrameAt2x(benchmark::State& state) {
  auto session = OpenWindow(state);
  if (!session) return;
  VideoMemory screens[2];
  FillScreen(screens[0], 0);
  FillScreen(screens[1], 1);
  platform::WindowDisplay display(*session);
  platform::MouseDriver mouse;
  int turn = 0;
  for (auto _ : state) {
    display.Present(screens[turn], mouse);
    turn ^= 1;
  }
  state.counters["scale"] = session->Placement().scale;
}

void BM_KeyToFrameAt2x(benchmark::State& state) {
  auto session = OpenWindow(state);
  if (!session) return;
  platform::WindowDisplay display(*session);
  platform::WindowInput input(*session);
  VideoMemory video;
  FillScreen(video, 0);
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  display.Present(video, mouse);
  int column = 1;
  bool second = false;  // each round along the row types the other letter, so every echo changes a cell
  for (auto _ : state) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = session->WindowId();
    std::strcpy(event.text.text, second ? "b" : "a");
    SDL_PushEvent(&event);
    while (!keyboard.Waiting()) input.Poll(1000, keyboard, mouse);
    // The program echoes the key where the field's cursor is, and presents.
    video.Put(column, 12, keyboard.Read(), 0x70);
    display.Present(video, mouse);
    if (column == 80) second = !second;
    column = column % 80 + 1;
  }
}

// The root's side of a link: what came over it taken in, each frame shown.
class RootEnd {
 public:
  RootEnd(platform::WindowLink link, platform::WindowSession& session) : link_(std::move(link)), display_(session) {}
  // Waits up to timeoutMs for bytes; shows the last frame come; whether one came.
  bool ShowWhatCame(int timeoutMs) {
    if (!link_.Receive(timeoutMs, reader_)) return false;
    bool shown = false;
    platform::WireMessage message;
    while (reader_.Next(message)) {
      if (auto* frame = std::get_if<platform::WireFrame>(&message)) {
        display_.Present(frame->video, mouse_);
        shown = true;
      }
    }
    return shown;
  }
  void SendKey(uint8_t character) {
    std::vector<uint8_t> bytes;
    platform::EncodeWire(platform::WireKey{character, 0}, bytes);
    link_.Send(bytes);
  }

 private:
  platform::WindowLink link_;
  platform::WireReader reader_;
  platform::WindowDisplay display_;
  platform::MouseDriver mouse_;
};

// A link to the root's window: the root's end, and the input system's
// window through the other; none (the bench skipped) when either fails.
struct ThroughTheRoot {
  platform::WindowLink rootEnd;
  platform::WindowHandle window;
};

std::optional<ThroughTheRoot> ConnectThroughTheRoot(benchmark::State& state) {
  auto pair = platform::WindowLink::Pair();
  if (!pair) {
    state.SkipWithError(pair.Error().message.c_str());
    return std::nullopt;
  }
  auto window = platform::ConnectRootWindow(std::to_string(::dup(pair.Value().second.Descriptor())), {});
  if (!window) {
    state.SkipWithError(window.Error().message.c_str());
    return std::nullopt;
  }
  return ThroughTheRoot{std::move(pair.Value().first), std::move(window).Value()};
}

void BM_WholeScreenFrameThroughTheRootAt2x(benchmark::State& state) {
  auto session = OpenWindow(state);
  if (!session) return;
  auto link = ConnectThroughTheRoot(state);
  if (!link) return;
  auto sender = link->window.TakeDisplay();
  RootEnd root(std::move(link->rootEnd), *session);
  VideoMemory screens[2];
  FillScreen(screens[0], 0);
  FillScreen(screens[1], 1);
  platform::MouseDriver mouse;
  int turn = 0;
  for (auto _ : state) {
    sender->Present(screens[turn], mouse);
    while (!root.ShowWhatCame(1000)) {
    }
    turn ^= 1;
  }
}

void BM_KeyToFrameThroughTheRootAt2x(benchmark::State& state) {
  auto session = OpenWindow(state);
  if (!session) return;
  auto link = ConnectThroughTheRoot(state);
  if (!link) return;
  RootEnd root(std::move(link->rootEnd), *session);
  platform::WindowInput input(*session);
  // The input system: echoes each key where the field's cursor is, and presents.
  std::atomic<bool> stop = false;
  std::thread inputSystem([&, display = link->window.TakeDisplay(), keys = link->window.TakeInput()] {
    VideoMemory video;
    FillScreen(video, 0);
    platform::KeyboardBuffer keyboard;
    platform::MouseDriver mouse;
    int column = 1;
    display->Present(video, mouse);
    while (!stop && !keys->Exhausted()) {
      keys->Poll(100, keyboard, mouse);
      while (keyboard.Waiting()) {
        video.Put(column, 12, keyboard.Read(), 0x70);
        column = column % 80 + 1;
        display->Present(video, mouse);
      }
    }
  });
  while (!root.ShowWhatCame(1000)) {
  }
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  int column = 1;
  bool second = false;
  for (auto _ : state) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = session->WindowId();
    std::strcpy(event.text.text, second ? "b" : "a");
    SDL_PushEvent(&event);
    while (!keyboard.Waiting()) input.Poll(1000, keyboard, mouse);
    root.SendKey(keyboard.Read());
    while (!root.ShowWhatCame(1000)) {
    }
    if (column == 80) second = !second;
    column = column % 80 + 1;
  }
  stop = true;
  inputSystem.join();
}

BENCHMARK(BM_CopyOfAScaledFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureOfAWholeScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeScreenFrameAt2x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToFrameAt2x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeScreenFrameThroughTheRootAt2x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToFrameThroughTheRootAt2x)->Unit(benchmark::kMicrosecond);

}  // namespace

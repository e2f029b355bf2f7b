#include "vaduvoz/windowHost.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <variant>

#include "platform/programOutputScreen.h"

namespace vaduvoz {
namespace {

// How long the window waits for the window's events when the input system
// has nothing to show, and for the input system's answer to a key.
constexpr int kEventWaitMs = 5;
constexpr int kAnswerWaitMs = 20;
constexpr uint8_t kEsc = 27;

}  // namespace

platform::Result<std::unique_ptr<WindowHost>, platform::Problem> WindowHost::Open(
    const std::filesystem::path& module) {
  auto window = platform::OpenWindow(module, {});
  if (!window) return window.Error();
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->window_ = std::move(window).Value();
  host->display_ = host->window_.TakeDisplay();
  host->input_ = host->window_.TakeInput();
  host->speaker_ = host->window_.TakeSpeaker();
  host->mouse_.SetInstalled(true);
  host->toneThread_ = std::thread([h = host.get()] { h->ToneLoop(); });
  return host;
}

WindowHost::~WindowHost() {
  {
    std::lock_guard guard(toneLock_);
    tonesEnd_ = true;
  }
  toneQueued_.notify_one();
  if (toneThread_.joinable()) toneThread_.join();
}

platform::Result<platform::WindowLink, platform::Problem> WindowHost::Attach() {
  auto pair = platform::WindowLink::Pair();
  if (!pair) return pair.Error();
  std::lock_guard guard(lock_);
  attached_ = std::move(pair.Value().first);
  return std::move(pair.Value().second);
}

void WindowHost::ShowRun(const std::string& outputFile) {
  std::lock_guard guard(lock_);
  runOutput_ = outputFile;
}

void WindowHost::EndRun() {
  std::lock_guard guard(lock_);
  runOutput_.reset();
}

void WindowHost::Finish() {
  std::lock_guard guard(lock_);
  finished_ = true;
}

void WindowHost::ToneLoop() {
  for (;;) {
    platform::WireTone tone;
    {
      std::unique_lock guard(toneLock_);
      toneQueued_.wait(guard, [&] { return tonesEnd_ || !tones_.empty(); });
      if (tonesEnd_) return;
      tone = tones_.front();
      tones_.pop_front();
    }
    speaker_->Tone(tone.frequencyHz, tone.durationMs);
  }
}

void WindowHost::TakeMessages(platform::WireReader& reader) {
  platform::WireMessage message;
  while (reader.Next(message)) {
    if (auto* frame = std::get_if<platform::WireFrame>(&message)) {
      frame_ = frame->video;
      const platform::WirePointer& p = frame->pointer;
      pointer_ = platform::MouseDriver();
      pointer_.SetInstalled(true);
      if (p.visible) pointer_.ShowPointer();
      if (p.placed) pointer_.Report(0, p.column, p.row);
      pointer_.SetTextCursor(p.screenMask, p.cursorMask);
    } else if (const auto* tone = std::get_if<platform::WireTone>(&message)) {
      {
        std::lock_guard guard(toneLock_);
        tones_.push_back(*tone);
      }
      toneQueued_.notify_one();
    }
    // Keys, shift flags and mouse reports go the other way.
  }
}

bool WindowHost::Forward(platform::WindowLink& link) {
  std::vector<std::variant<platform::WireKey, platform::WireClose>> keys;
  while (keyboard_.Waiting()) {
    platform::WireKey key{keyboard_.Read(), 0};
    if (key.character == 0) key.scanCode = keyboard_.Read();
    keys.emplace_back(key);
  }
  // A close stands only while it is the last key: its Esc goes as the close.
  if (keyboard_.CloseRequested() && !keys.empty() && keys.back() == decltype(keys)::value_type(platform::WireKey{kEsc, 0}))
    keys.back() = platform::WireClose{};
  keyboard_.EndCloseRequest();
  std::vector<uint8_t> out;
  for (const auto& key : keys) std::visit([&](const auto& k) { platform::EncodeWire(k, out); }, key);
  if (keyboard_.ShiftFlags() != shiftFlags_) {
    shiftFlags_ = keyboard_.ShiftFlags();
    platform::EncodeWire(platform::WireShiftFlags{shiftFlags_}, out);
  }
  // The pointer moving alone may change nothing on the screen.
  const bool answerDue = !out.empty();
  while (mouse_.ReportWaiting()) {
    const platform::MouseStatus status = mouse_.Status();
    platform::EncodeWire(platform::WireMouse{status.buttons, status.x / 8 + 1, status.y / 8 + 1}, out);
  }
  if (!out.empty() && !link.Send(out)) link.Close();
  return answerDue;
}

void WindowHost::ShowLiveOutput(const std::string& outputFile) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(outputFile, error);
  if (!error && size != runOutputSize_) {
    runOutputSize_ = size;
    runScreen_.SetMode(frame_.Mode());
    platform::LayOutProgramOutput(outputFile, runScreen_);
  }
  display_->Present(runScreen_, platform::MouseDriver());
}

void WindowHost::Run() {
  platform::WindowLink link;
  platform::WireReader reader;
  for (;;) {
    std::optional<std::string> running;
    {
      std::lock_guard guard(lock_);
      if (finished_) return;
      if (attached_) {
        // A new start of the input system: it knows nothing of keys held
        // or typed before it.
        link = std::move(*attached_);
        attached_.reset();
        reader = {};
        keyboard_.Flush();
        keyboard_.EndCloseRequest();
        shiftFlags_ = 0;
      }
      running = runOutput_;
    }
    if (!running && runOutputSize_ != ~uintmax_t{0}) {
      // The run is over: its output stays in sight until the next start
      // of the input system sends a frame (at the pause, the same output).
      frame_ = runScreen_;
      pointer_ = platform::MouseDriver();
      runOutputSize_ = ~uintmax_t{0};
    }
    if (link.IsOpen()) {
      if (!link.Receive(0, reader)) link.Close();
      TakeMessages(reader);
      // Garbled bytes: that start is not listened to any more.
      if (reader.Broken()) link.Close();
    }
    if (running)
      ShowLiveOutput(*running);
    else
      display_->Present(frame_, pointer_);
    input_->Poll(kEventWaitMs, keyboard_, mouse_);
    if (running || !link.IsOpen()) {
      keyboard_.Flush();
      keyboard_.EndCloseRequest();
      while (mouse_.ReportWaiting()) (void)mouse_.Status();
      continue;
    }
    if (Forward(link) && link.IsOpen()) {
      // The answer to a key is mostly a new frame: shown as soon as it comes.
      if (!link.Receive(kAnswerWaitMs, reader)) link.Close();
      TakeMessages(reader);
      display_->Present(frame_, pointer_);
    }
  }
}

}  // namespace vaduvoz

#include "rootWindow.h"

#include <algorithm>
#include <variant>

namespace platform {
namespace {

WirePointer PointerOf(const MouseDriver& mouse) noexcept {
  WirePointer pointer;
  pointer.visible = mouse.PointerVisible();
  pointer.placed = mouse.PointerPlaced();
  pointer.column = std::clamp(mouse.PointerColumn(), 1, VideoMemory::kColumns);
  pointer.row = std::clamp(mouse.PointerRow(), 1, VideoMemory::kMaxRows);
  pointer.screenMask = mouse.ScreenMask();
  pointer.cursorMask = mouse.CursorMask();
  return pointer;
}

bool SameFrame(const WireFrame& frame, const VideoMemory& video, const WirePointer& pointer) noexcept {
  const auto a = frame.video.Bytes();
  const auto b = video.Bytes();
  return frame.video.Mode() == video.Mode() && frame.video.Rows() == video.Rows() &&
         frame.video.Cursor() == video.Cursor() && frame.pointer == pointer && std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

void RootWindowConnection::Send(const WireMessage& message) {
  if (gone_) return;
  out_.clear();
  EncodeWire(message, out_);
  if (!link_.Send(out_)) gone_ = true;
}

bool RootWindowConnection::Next(int timeoutMs, WireMessage& message) {
  if (reader_.Next(message)) return true;
  if (gone_) return false;
  if (!link_.Receive(timeoutMs, reader_)) gone_ = true;
  if (reader_.Next(message)) return true;
  // Garbled bytes from the root: nothing more can be read from it.
  if (reader_.Broken()) gone_ = true;
  return false;
}

void RootWindowDisplay::ShowOutputScreen(const VideoMemory& video, bool on) {
  if (outputScreen_.Show(video, on)) sent_.reset();
}

void RootWindowDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  const VideoMemory& shown = outputScreen_.Shown(video);
  const WirePointer pointer = PointerOf(mouse);
  if (sent_ && SameFrame(*sent_, shown, pointer)) return;
  if (!sent_) sent_.emplace();
  sent_->video = shown;
  sent_->pointer = pointer;
  connection_.Send(*sent_);
}

void RootWindowInput::Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  WireMessage message;
  int wait = timeoutMs;
  while (connection_.Next(wait, message)) {
    wait = 0;
    if (const auto* key = std::get_if<WireKey>(&message)) {
      if (key->character == 0)
        keyboard.PushExtended(key->scanCode);
      else
        keyboard.PushCharacter(key->character);
    } else if (const auto* shift = std::get_if<WireShiftFlags>(&message)) {
      if (shift->flags != keyboard.ShiftFlags()) {
        keyboard.SetShiftFlags(shift->flags);
        return;
      }
    } else if (const auto* report = std::get_if<WireMouse>(&message)) {
      mouse.Report(report->buttons, report->column, report->row);
    } else if (std::holds_alternative<WireClose>(message)) {
      keyboard.PushClose();
    }
    // Frames and tones go the other way: nothing for the input.
  }
}

void RootWindowSpeaker::Tone(int frequencyHz, int durationMs) {
  connection_.Send(WireTone{frequencyHz, durationMs});
  clock_.Delay(durationMs);
}

Result<WindowHandle, Problem> ConnectRootWindow(std::string_view linkSetting, std::string programOutput) {
  auto link = WindowLink::FromSetting(linkSetting);
  if (!link) return link.Error();
  auto connection = std::make_unique<RootWindowConnection>(std::move(link).Value());
  WindowParts parts;
  parts.display = std::make_unique<RootWindowDisplay>(*connection, std::move(programOutput));
  parts.input = std::make_unique<RootWindowInput>(*connection);
  parts.speaker = std::make_unique<RootWindowSpeaker>(*connection);
  parts.window = std::move(connection);
  return WindowHandle(SharedLibrary(), std::move(parts));
}

}  // namespace platform

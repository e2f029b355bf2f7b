#include "windowDisplay.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "windowConsole.h"

namespace platform {
namespace {

constexpr std::streamoff kOutputTailBytes = 64 * 1024;  // far more than a screen of it

std::string TailOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(std::max<std::streamoff>(0, size - kOutputTailBytes));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void WindowDisplay::ShowOutputScreen(const VideoMemory& video, bool on) {
  if (on == outputScreen_) return;
  outputScreen_ = on;
  if (on) {
    snapshot_ = video;
    output_.SetMode(video.Mode());
    output_.SetRows(video.Rows());
    if (!programOutput_.empty()) LayOutConsoleText(TailOf(programOutput_), output_);
    composed_ = output_;
  }
  picture_.Invalidate();
}

void WindowDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  const uint64_t nowMs = SDL_GetTicks64();
  const bool blinkOff = (nowMs / WindowPicture::kBlinkHalfPeriodMs) % 2 == 1;
  const bool cursorOff = (nowMs / WindowPicture::kCursorHalfPeriodMs) % 2 == 1;
  const VideoMemory* shown = &video;
  if (outputScreen_ && video.Rows() == snapshot_.Rows() && video.Mode() == snapshot_.Mode()) {
    const auto now = video.Bytes();
    const auto then = snapshot_.Bytes();
    const auto out = output_.Bytes();
    const auto composed = composed_.Bytes();
    for (size_t at = 0; at < now.size(); at += VideoMemory::kRowBytes) {
      const bool changed = std::memcmp(&now[at], &then[at], VideoMemory::kRowBytes) != 0;
      std::memcpy(&composed[at], changed ? &now[at] : &out[at], VideoMemory::kRowBytes);
    }
    composed_.SetCursor(video.Cursor());
    shown = &composed_;
  }
  const bool changed = picture_.Update(*shown, mouse, blinkOff, cursorOff);
  if (changed || session_.Damaged()) session_.Show(picture_);
}

}  // namespace platform

#include "windowDisplay.h"

namespace platform {

void WindowDisplay::ShowOutputScreen(const VideoMemory& video, bool on) {
  if (outputScreen_.Show(video, on)) picture_.Invalidate();
}

void WindowDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  const uint64_t nowMs = SDL_GetTicks64();
  const bool blinkOff = (nowMs / WindowPicture::kBlinkHalfPeriodMs) % 2 == 1;
  const bool cursorOff = (nowMs / WindowPicture::kCursorHalfPeriodMs) % 2 == 1;
  const bool changed = picture_.Update(outputScreen_.Shown(video), mouse, blinkOff, cursorOff);
  if (changed || session_.Damaged()) session_.Show(picture_);
}

}  // namespace platform

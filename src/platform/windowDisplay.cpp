#include "windowDisplay.h"

namespace platform {

void WindowDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  const bool blinkOff = (SDL_GetTicks64() / WindowPicture::kBlinkHalfPeriodMs) % 2 == 1;
  const bool changed = picture_.Update(video, mouse, blinkOff);
  if (changed || session_.Damaged()) session_.Show(picture_);
}

}  // namespace platform

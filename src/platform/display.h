// A display presents video memory (and the mouse pointer) to the user.
#pragma once

#include "mouseDriver.h"
#include "videoMemory.h"

namespace platform {

class Display {
 public:
  virtual ~Display() = default;
  // Shows what video memory holds now. Called whenever the program waits for
  // or polls a key, and at explicit points during long work.
  virtual void Present(const VideoMemory& video, const MouseDriver& mouse) = 0;
  // Rows the display can show, for choosing the tall text screen (25, 43, 50).
  virtual int AvailableRows() const { return 50; }
  // While on, a display that shares its screen with the programs run between
  // two starts (a terminal) shows what they wrote there and draws on it only
  // the rows the program changes after `video` as it is now; off, it shows
  // video memory alone again.
  virtual void ShowOutputScreen(const VideoMemory& video, bool on) {
    (void)video;
    (void)on;
  }
};

}  // namespace platform

// The display in a window of its own: video memory drawn as the adapter
// draws it (windowPicture.h) and shown through the window session, only when
// something in sight changed: a cell, the pointer, the blink phase, or the
// window itself (resized, exposed, full screen).
#pragma once

#include "display.h"
#include "windowPicture.h"
#include "windowSession.h"

namespace platform {

class WindowDisplay final : public Display {
 public:
  // The session must outlive the display.
  explicit WindowDisplay(WindowSession& session) noexcept : session_(session) {}

  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override { return VideoMemory::kMaxRows; }

  const WindowPicture& Picture() const noexcept { return picture_; }

 private:
  WindowSession& session_;
  WindowPicture picture_;
};

}  // namespace platform

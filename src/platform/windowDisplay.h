// The display in a window of its own: video memory drawn as the adapter
// draws it (windowPicture.h) and shown through the window session, only when
// something in sight changed: a cell, the pointer, the blink phase, or the
// window itself (resized, exposed, full screen). At the pause after a run it
// shows what the program wrote (the file the root captured it in), with the
// rows the program changes since laid over it, as the terminal does.
#pragma once

#include <string>

#include "display.h"
#include "programOutputScreen.h"
#include "windowPicture.h"
#include "windowSession.h"

namespace platform {

class WindowDisplay final : public Display {
 public:
  // The session must outlive the display. `programOutput`: the file holding
  // what the program run before this start wrote (none: nothing to show).
  explicit WindowDisplay(WindowSession& session, std::string programOutput = {})
      : session_(session), outputScreen_(std::move(programOutput)) {}

  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override { return VideoMemory::kMaxRows; }
  void ShowOutputScreen(const VideoMemory& video, bool on) override;

  const WindowPicture& Picture() const noexcept { return picture_; }

 private:
  WindowSession& session_;
  ProgramOutputScreen outputScreen_;
  WindowPicture picture_;
};

}  // namespace platform

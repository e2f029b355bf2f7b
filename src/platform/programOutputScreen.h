// The screen a window shows at the pause after a run: what the program run
// before this start wrote (the file the root captured it in), laid out as a
// console shows it, with the rows of video memory the input system changes
// since laid over it, as a terminal keeps the program's output on its screen.
#pragma once

#include <string>

#include "videoMemory.h"

namespace platform {

// The last of what the file holds, laid out on `screen` as a console shows it.
void LayOutProgramOutput(const std::string& programOutput, VideoMemory& screen);

class ProgramOutputScreen {
 public:
  // `programOutput`: the file holding the output (empty: nothing to show).
  explicit ProgramOutputScreen(std::string programOutput = {}) : programOutput_(std::move(programOutput)) {}

  // Turns the output screen on (video memory as it is now is the ground the
  // changes are told against) or off; false when it already was so.
  bool Show(const VideoMemory& video, bool on);
  // What to show for video memory as it is now.
  const VideoMemory& Shown(const VideoMemory& video);

 private:
  std::string programOutput_;
  bool on_ = false;
  VideoMemory output_;
  VideoMemory snapshot_;
  VideoMemory composed_;
};

}  // namespace platform

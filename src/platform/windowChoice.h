// The window's part of choosing a run's display, input and speaker
// (QEL_DISPLAY=window), without SDL in sight of the callers: a build without
// SDL2 has no window and says so.
#pragma once

#include <memory>
#include <string>

#include "display.h"
#include "inputSource.h"
#include "result.h"
#include "speaker.h"

namespace platform {

class WindowSession;
struct WindowSessionDeleter {
  void operator()(WindowSession* session) const noexcept;
};
// The open window of a run; the display and the input source made on it must
// go first.
using WindowHandle = std::unique_ptr<WindowSession, WindowSessionDeleter>;

// `placeFile`: where the window's place is kept between starts (empty: none).
Result<WindowHandle, Problem> OpenWindow(const std::string& placeFile);
// `programOutput`: the file with what the program run before this start
// wrote, shown at the pause after the run (empty: none).
std::unique_ptr<Display> MakeWindowDisplay(WindowSession& window, const std::string& programOutput);
std::unique_ptr<InputSource> MakeWindowInput(WindowSession& window);
std::unique_ptr<Speaker> MakeWindowSpeaker();

}  // namespace platform

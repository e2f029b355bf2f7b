// What passes between the platform layer and the window module: the module
// (the window's SDL2 code, built apart and opened only for a window run, so
// that no other start loads SDL2) has one entry point, which opens the
// window and gives its display, input and speaker behind the platform's
// interfaces. Both sides are built from this header by the same build.
#pragma once

#include <memory>
#include <string>

#include "display.h"
#include "inputSource.h"
#include "speaker.h"

namespace platform {

struct WindowRequest {
  std::string placeFile;      // where the window's place is kept between starts (empty: none)
  std::string programOutput;  // what the program run before this start wrote (empty: none)
};

// The open window: while it lives, the display and the input made on it work.
class WindowLifetime {
 public:
  virtual ~WindowLifetime() = default;
};

// Declared in the order of making, so that the parts made on the window go
// before it.
struct WindowParts {
  std::unique_ptr<WindowLifetime> window;
  std::unique_ptr<Display> display;
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Speaker> speaker;
  std::string problem;  // no window: why, in words
};

// Raised whenever WindowRequest, WindowParts or the interfaces change, so
// that a module of another build is refused rather than called.
inline constexpr int kWindowModuleVersion = 1;
inline constexpr char kWindowEntryName[] = "ZerudaroOpenWindow";

// The entry point: fills `parts` (a window, or the problem) only when
// `version` is the module's own, which it returns in every case.
using WindowEntry = int(int version, const WindowRequest& request, WindowParts& parts) noexcept;

}  // namespace platform

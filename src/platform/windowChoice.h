// The window's part of choosing a run's display, input and speaker
// (QEL_DISPLAY=window), without SDL in sight of the callers: the window
// comes from the window module, opened only here; a build without SDL2, or
// a module or SDL2 that cannot be loaded, has no window and says so.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "display.h"
#include "inputSource.h"
#include "result.h"
#include "sharedLibrary.h"
#include "speaker.h"
#include "windowModule.h"

namespace platform {

// The open window of a run: the module, loaded while anything it made
// lives, and the window, with its display, input and speaker until they
// are taken. What is taken must go before the handle.
class WindowHandle {
 public:
  WindowHandle() = default;  // no window
  WindowHandle(SharedLibrary module, WindowParts parts) noexcept
      : module_(std::move(module)),
        window_(std::move(parts.window)),
        display_(std::move(parts.display)),
        input_(std::move(parts.input)),
        speaker_(std::move(parts.speaker)) {}

  bool IsOpen() const noexcept { return window_ != nullptr; }
  std::unique_ptr<Display> TakeDisplay() noexcept { return std::move(display_); }
  std::unique_ptr<InputSource> TakeInput() noexcept { return std::move(input_); }
  std::unique_ptr<Speaker> TakeSpeaker() noexcept { return std::move(speaker_); }

 private:
  SharedLibrary module_;  // first, so that it is closed last
  std::unique_ptr<WindowLifetime> window_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<InputSource> input_;
  std::unique_ptr<Speaker> speaker_;
};

// Where this build's window module is: beside the running program; empty
// when the build has none (made without SDL2).
std::filesystem::path WindowModulePath();

// The window, through the module at `modulePath` (empty: the build has
// none), or in words why there is none.
Result<WindowHandle, Problem> OpenWindow(const std::filesystem::path& modulePath, const WindowRequest& request);

}  // namespace platform

// The window of a run (SDL2): opens it, shows the text-mode picture scaled
// into it, and keeps what the display and the input source share about it:
// where the picture is (for mouse positions), whether it must be shown again
// (resized, exposed), full screen, and the keyboard grab. SDL's handles are
// owned here and given back in reverse order.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "result.h"
#include "windowGeometry.h"
#include "windowPicture.h"

namespace platform {

struct SdlDeleter {
  void operator()(SDL_Window* window) const noexcept { SDL_DestroyWindow(window); }
  void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};

// An SDL subsystem for as long as the object lives (SDL counts them).
class SdlSubsystem {
 public:
  explicit SdlSubsystem(uint32_t flags) noexcept : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  ~SdlSubsystem() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool Ready() const noexcept { return flags_ != 0; }

 private:
  uint32_t flags_;
};

struct WindowOptions {
  // The window's first size as a multiple of 640 x 400; 0: the largest that
  // fits the desktop, at most 2.
  int scale = 0;
  std::string title = "zerudaro";
  // A file that keeps the window's place between starts (empty: none): read
  // when the window opens, written when it closes.
  std::string placeFile;
};

class WindowSession {
 public:
  // The window, or in words why there is none (no desktop, no video driver).
  static Result<std::unique_ptr<WindowSession>, Problem> Open(const WindowOptions& options);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Shows the picture, scaled and centred, drawn into the window's surface
  // by whole-number scaling of our own and sent to the screen. Only the rows
  // the picture's last update changed are drawn and sent, unless the window
  // is damaged or it or the picture changed size: then all of it, the black
  // border too.
  void Show(const WindowPicture& picture) noexcept;
  // The next present shows the whole picture again even when it did not change.
  void MarkDamaged() noexcept { damaged_ = true; }
  bool Damaged() const noexcept { return damaged_; }

  // Where the picture is in the window now, and the cell under a point.
  PictureRect Placement() const noexcept;
  CellPosition CellUnder(int x, int y) const noexcept;

  void ToggleFullScreen() noexcept;
  // While the window has the focus, the desktop's own shortcuts (Alt-Tab,
  // Alt-F4) come to the program instead.
  void SetKeyboardGrab(bool on) noexcept;

  uint32_t WindowId() const noexcept { return SDL_GetWindowID(window_.get()); }
  SDL_Window* Window() const noexcept { return window_.get(); }

 private:
  WindowSession() = default;

  SdlSubsystem video_{SDL_INIT_VIDEO};
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  bool damaged_ = true;
  std::string placeFile_;
  // The window's place and size when it last was not full screen.
  SDL_Rect windowed_{};
  // The picture last shown: its size in dots and its cells.
  int pictureHeight_ = 400;
  int rows_ = 25;
  int cellHeight_ = 16;
  // Where the last frame put the picture, in a window surface of what size.
  PictureRect shownPlace_{};
  int shownWidth_ = 0;
  int shownHeight_ = 0;
  // The scaled rows before SDL converts them, for a window whose pixel
  // format is not the picture's.
  std::vector<uint32_t> scaled_;
};

}  // namespace platform

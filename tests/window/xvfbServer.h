// A virtual X display of its own for a test (Xvfb on a free display number,
// told back through -displayfd), the DISPLAY variable set to it while it
// lives; and what the display shows, read back with Xlib, so that the tests
// look at the window from outside the program, as a person would.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace window_test {

class XvfbServer {
 public:
  // Nothing when Xvfb is not installed or does not come up within 20 s.
  static std::unique_ptr<XvfbServer> Start(int width, int height);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  const std::string& Name() const noexcept { return name_; }

 private:
  XvfbServer() = default;
  int pid_ = -1;
  std::string name_;
};

// The pixels (0x00RRGGBB) of a rectangle of the screen, row after row.
struct Shot {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int screenX, int screenY) const {
    return pixels[static_cast<size_t>((screenY - y) * width + (screenX - x))];
  }
};
Shot TakeShot(int x, int y, int width, int height);

// Runs a shell command on the display; its exit status.
int Shell(const std::string& command);
// The X window of an SDL window, for xdotool.
unsigned long XWindowOf(SDL_Window* window);
// The keycode of a key by its keysym name, for xdotool: given a modifier's
// name, xdotool presses Shift around some of them (Shift_R), a keycode alone.
int KeycodeOf(const std::string& keysym);
// Asks the window to close, as a window manager's close button does
// (WM_DELETE_WINDOW); whether the request went out.
bool AskToClose(unsigned long window);
// Whether a program is on PATH.
bool Installed(const std::string& program);

}  // namespace window_test

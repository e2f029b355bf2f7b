#include "xvfbServer.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace window_test {

std::unique_ptr<XvfbServer> XvfbServer::Start(int width, int height) {
  if (!Installed("Xvfb")) return nullptr;
  int fds[2];
  if (pipe(fds) != 0) return nullptr;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::string displayFd = std::to_string(fds[1]);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // Its output would keep the test's own open after the test.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    // Ends with the test, however the test ends.
    execlp("timeout", "timeout", "-k", "5", "600", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0",
           screen.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::unique_ptr<XvfbServer> server(new XvfbServer());
  server->pid_ = pid;
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1) break;
    if (c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) return nullptr;
  server->name_ = ":" + number;
  setenv("DISPLAY", server->name_.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  return server;
}

XvfbServer::~XvfbServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  unsetenv("DISPLAY");
}

Shot TakeShot(int x, int y, int width, int height) {
  Shot shot{x, y, width, height, {}};
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return shot;
  // A rectangle off the screen is an empty shot, not the end of the test.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image != nullptr) {
    shot.pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column)
        shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, column, row) & 0xFFFFFF));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return shot;
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

unsigned long XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return 0;
  return info.info.x11.window;
}

int KeycodeOf(const std::string& keysym) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  const int keycode = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
  XCloseDisplay(display);
  return keycode;
}

bool AskToClose(unsigned long window) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XFlush(display);
  XCloseDisplay(display);
  return sent;
}

bool Installed(const std::string& program) { return Shell("command -v " + program + " >/dev/null 2>&1") == 0; }

}  // namespace window_test

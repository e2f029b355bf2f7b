// keyThief: grabs Alt-F4 and Alt-Tab on the root window, as a window manager
// does, and prints the name of each one it gets ("ready" once the grabs are
// in). The window tests run it to see that the program's keyboard grab wins.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <initializer_list>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1;
  const Window root = DefaultRootWindow(display);
  const KeyCode f4 = XKeysymToKeycode(display, XK_F4);
  const KeyCode tab = XKeysymToKeycode(display, XK_Tab);
  for (KeyCode key : {f4, tab}) XGrabKey(display, key, Mod1Mask, root, True, GrabModeAsync, GrabModeAsync);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != KeyPress) continue;
    std::printf("%s\n", event.xkey.keycode == f4 ? "F4" : "Tab");
    std::fflush(stdout);
  }
}

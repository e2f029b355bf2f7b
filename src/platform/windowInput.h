// The input source of the window: SDL's key, text, mouse and window events
// to BIOS keys, shift flags and mouse reports. Alt-Enter toggles full screen
// (it is no key of the program); closing the window is Esc, which in the
// editor asks whether to exit. The keyboard is grabbed while the window has
// the focus, so that Alt-Tab and Alt-F4 reach the program.
#pragma once

#include <cstdint>

#include "inputSource.h"
#include "windowSession.h"

namespace platform {

class WindowInput final : public InputSource {
 public:
  // The session must outlive the input source.
  explicit WindowInput(WindowSession& session) noexcept;

  void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) override;

 private:
  // Takes in one event; true when the shift flags changed, so that the next
  // events wait for the next poll and every state of the flags is seen once.
  bool Take(const SDL_Event& event, KeyboardBuffer& keyboard, MouseDriver& mouse);
  void TakeText(const char* utf8, KeyboardBuffer& keyboard);
  // Notes a modifier key pressed or let go (all let go: `scancode` unknown);
  // true when the shift flags changed.
  bool SetHeld(SDL_Scancode scancode, bool down, KeyboardBuffer& keyboard) noexcept;
  void ReportMouse(int x, int y, MouseDriver& mouse) noexcept;

  WindowSession& session_;
  uint16_t modifiers_ = 0;  // SDL's modifier state with the last key event
  // The modifier keys held, one bit each: left and right Shift, Ctrl, Alt.
  uint8_t held_ = 0;
  uint16_t buttons_ = 0;    // the mouse driver's bits: left 1, right 2, middle 4
  CellPosition pointer_{};
  bool pointerKnown_ = false;
};

}  // namespace platform

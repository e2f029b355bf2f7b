// The screen and keyboard the user sits at, as the text-mode toolkit reaches
// them: video memory with the display that presents it, the keyboard with
// the input source that fills it, the mouse and the speaker. A view over the
// machine's own parts, so that the toolkit holds these and nothing else of
// the machine (no files, printer or root memory).
#pragma once

#include <cstdint>
#include <memory>

#include "display.h"
#include "inputSource.h"
#include "keyboardBuffer.h"
#include "mouseDriver.h"
#include "speaker.h"
#include "videoMemory.h"

namespace platform {

struct Terminal {
  VideoMemory& video;
  KeyboardBuffer& keyboard;
  MouseDriver& mouse;
  // Held as the machine holds them, so that a display, input source or
  // speaker put in later is the one used.
  std::unique_ptr<Display>& display;
  std::unique_ptr<InputSource>& input;
  std::unique_ptr<Speaker>& speaker;

  // BIOS keyboard. KeyWaiting presents the screen and takes in what has
  // arrived without waiting; WaitForInput presents and waits up to timeoutMs.
  bool KeyWaiting();
  // KeyWaiting without presenting, for long work that presents at its own
  // pace rather than at every poll.
  bool KeyArrived();
  void WaitForInput(int timeoutMs);
  // Takes in what has arrived and takes an Esc out of it, if one came: for
  // work that waits on the host and ends when the user asks.
  bool TakeEsc();
  // The next keyboard byte, waiting for one. A finished input source stops
  // the program (run-time error stop), since no key can come any more.
  uint8_t ReadKeyByte();
  uint8_t ShiftFlags();
  // Presents video memory now (for explicit points during long work).
  void Present();
  // The output of the program run before this start stays in sight while on
  // (Display::ShowOutputScreen).
  void ShowOutputScreen(bool on);
  // The rows the display can show at most (25 without a display).
  int AvailableRows() const;
};

}  // namespace platform

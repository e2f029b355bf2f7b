// The machine under the program: video memory, keyboard, mouse, speaker,
// clock, heap and (added by their own files) the DOS services. One instance
// per run; tests build one with test services.
#pragma once

#include <memory>

#include "clock.h"
#include "display.h"
#include "dosFileSystem.h"
#include "heapBudget.h"
#include "hostSettings.h"
#include "inputSource.h"
#include "keyboardBuffer.h"
#include "mouseDriver.h"
#include "printerDevice.h"
#include "rootMemory.h"
#include "speaker.h"
#include "videoMemory.h"

namespace platform {

struct Machine {
  VideoMemory video;
  KeyboardBuffer keyboard;
  MouseDriver mouse;
  HeapBudget heap;
  std::unique_ptr<Display> display;
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<Clock> clock;
  // The memory shared with the root; a private block of zeros (PSP word
  // 0xFE reads 0) until main control attaches the real one.
  RootMemory rootMemory;
  // The DOS file services: drive C at the host root until main control
  // sets the drives of QEL_DRIVES; tests map drives to temporary trees.
  DosFileSystem files;
  // The settings read where the machine was made; tests set what they need.
  HostSettings settings;
  // LPT1, open for the whole run; printouts stay in memory unless the host
  // run sets the printer of QEL_PRINTER.
  std::unique_ptr<PrinterDevice> printer = std::make_unique<MemoryPrinter>();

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
};

}  // namespace platform

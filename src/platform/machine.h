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
#include "terminal.h"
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

  // The screen, keyboard, mouse and speaker alone, for the toolkit; it holds
  // references into this machine.
  Terminal UserTerminal();
};

}  // namespace platform

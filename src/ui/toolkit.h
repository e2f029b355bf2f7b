// The toolkit's program-wide state in one place: the display state of the
// screen routines, the mouse and shift display state of the key routines, and
// the shared string list. Everything the toolkit does goes through one of
// these, over the machine it was made for.
#pragma once

#include <cstdint>

#include "countedString.h"
#include "stringList.h"
#include "platform/machine.h"

namespace ui {

struct ConsoleWindow {
  int left = 1, top = 1, right = 80, bottom = 25;
};

struct DisplayState {
  uint16_t videoSegment = 0;
  int16_t screenMode = 0;
  uint8_t brightAttr = 0;
  uint8_t dimAttr = 0;
  uint8_t reverseAttr = 0;
  uint8_t barAttr = 0;
  uint8_t consoleAttr = 0;  // what ClearArea blanks with
  ConsoleWindow window;     // the full screen outside ClearArea
};

struct Toolkit {
  explicit Toolkit(platform::Machine& m) : machine(m) {}

  platform::Machine& machine;
  DisplayState display;
  bool mousePresent = false;
  StringList list;
};

}  // namespace ui

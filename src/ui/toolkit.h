// The toolkit's program-wide state in one place: the display state of the
// screen routines, the mouse and shift display state of the key routines, and
// the shared string list. Everything the toolkit does goes through one of
// these, over the terminal, heap and clock of the machine it was made for;
// files, the printer and the root's memory are handed to the routines that
// use them.
#pragma once

#include <array>
#include <cstdint>

#include "keySet.h"
#include "platform/clock.h"
#include "platform/heapBudget.h"
#include "platform/machine.h"
#include "platform/terminal.h"
#include "text/countedString.h"
#include "text/stringList.h"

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
  int cursorColumn = 1;     // where console output goes next
  int cursorRow = 1;
};

struct Toolkit {
  explicit Toolkit(platform::Machine& m) : terminal(m.UserTerminal()), heap(m.heap), clock(m.clock) {}

  platform::Terminal terminal;
  platform::HeapBudget& heap;
  std::unique_ptr<platform::Clock>& clock;  // as the machine holds it: none in some tests
  DisplayState display;
  bool mousePresent = false;
  text::StringList list;

  // Mouse: the cell under the pointer at the last poll, and the rows on
  // which a click is read as a key name. The member 255 makes a click on any
  // other row give key 0, for screens that place the click themselves.
  int16_t mouseColumn = 0;
  int16_t mouseRow = 0;
  KeySet mouseRows;

  // Shift display while a key is awaited; the legends are the data entry
  // editor's Alt and Ctrl combinations, for rows 24 and 25.
  bool shiftDisplayOn = false;
  std::array<text::CountedString<80>, 2> altLegend;
  std::array<text::CountedString<80>, 2> ctrlLegend;
};

}  // namespace ui

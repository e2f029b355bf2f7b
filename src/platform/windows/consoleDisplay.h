// Video memory on the console: each row of cells written whole with
// WriteConsoleOutputW when it changed, code page 437 shown as its Unicode
// glyphs, the attribute byte as the console's own (the same bits as the
// text mode's). The 43- and 50-row screens make the console window taller
// where it can be, and it gets its height back after them.
#pragma once

#include <windows.h>

#include <array>
#include <vector>

#include "../display.h"
#include "../terminalSession.h"

namespace platform {

class ConsoleDisplay final : public Display {
 public:
  explicit ConsoleDisplay(TerminalSession& session) : session_(&session) {}
  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override;

 private:
  void FitRows(int rows) noexcept;
  void ShowTooSmall(TerminalSize size) noexcept;

  TerminalSession* session_;
  int shownRows_ = 0;
  int grownFrom_ = 0;  // the window's own height while the display has made it taller
  std::vector<CHAR_INFO> shadow_;  // what the console shows, row after row
  bool tooSmallShown_ = false;
};

}  // namespace platform

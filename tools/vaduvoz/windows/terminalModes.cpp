// The console's modes as the root found them: a child that was killed
// cannot put back the input mode and the screen it changed.
#include "vaduvoz/terminalModes.h"

#include <windows.h>

namespace vaduvoz {

struct TerminalModes::Saved {
  HANDLE input = nullptr;
  HANDLE output = nullptr;
  DWORD inputMode = 0;
  DWORD outputMode = 0;
  bool saved = false;
};

TerminalModes::TerminalModes() : saved_(std::make_unique<Saved>()) {}
TerminalModes::~TerminalModes() = default;

void TerminalModes::Save() noexcept {
  saved_->input = ::GetStdHandle(STD_INPUT_HANDLE);
  saved_->output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  saved_->saved = ::GetConsoleMode(saved_->input, &saved_->inputMode) &&
                  ::GetConsoleMode(saved_->output, &saved_->outputMode);
}

void TerminalModes::Restore() const noexcept {
  if (!saved_->saved) return;
  ::SetConsoleMode(saved_->input, saved_->inputMode);
  ::SetConsoleMode(saved_->output, saved_->outputMode);
  ::SetConsoleActiveScreenBuffer(saved_->output);
  CONSOLE_CURSOR_INFO cursor{25, TRUE};
  ::SetConsoleCursorInfo(saved_->output, &cursor);
}

}  // namespace vaduvoz

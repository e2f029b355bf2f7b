// Keys, shift flags and mouse reports from the console's input records.
// The Esc key is a key of its own there: nothing waits for a sequence.
#pragma once

#include <windows.h>

#include <vector>

#include "../consoleKeys.h"
#include "../inputSource.h"
#include "../terminalSession.h"

namespace platform {

class ConsoleInput final : public InputSource {
 public:
  ConsoleInput(HANDLE input, const TerminalPlacement& placement) : input_(input), placement_(&placement) {}
  void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) override;
  bool Exhausted() const override { return exhausted_ && events_.empty(); }

 private:
  void ReadRecords();

  HANDLE input_;
  const TerminalPlacement* placement_;
  ConsoleKeyState keys_{};
  uint16_t buttons_ = 0;
  std::vector<KeyEvent> events_;
  bool exhausted_ = false;
};

}  // namespace platform

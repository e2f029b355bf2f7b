// The one place where a run's machine is put together from the settings of
// the environment: the DOS drives, the heap budget, the display (terminal or
// headless), the input (terminal or key script), the speaker, the clock and
// the root memory.
#pragma once

#include <memory>
#include <string>

#include "machine.h"
#include "terminalSession.h"

namespace platform {

// The machine of a run and the terminal it owns. The terminal goes last, so
// that everything written to it is out before it is given back.
struct HostRun {
  std::unique_ptr<TerminalSession> session;
  Machine machine;
};

struct HostRunResult {
  std::unique_ptr<HostRun> run;  // none when the run cannot start
  std::string problem;           // then, in words
};

// Settings read: QEL_DRIVES, QEL_HEAP (bytes), QEL_HEADLESS (a dump file,
// or empty), QEL_KEYS / QEL_KEYS_FILE (the key script of a headless run),
// QEL_CLOCK ("YYYY-MM-DD HH:MM:SS", a clock that stands still), QEL_BELL
// ("0" silences the terminal bell), NO_COLOR, TERM and QEL_ROOT_MEMORY.
HostRunResult StartHostRun();

}  // namespace platform

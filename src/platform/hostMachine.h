// The one place where a run's machine is put together from the settings of
// the environment: the DOS drives, the heap budget, the display (terminal or
// headless), the input (terminal or key script), the speaker, the clock and
// the root memory.
#pragma once

#include <memory>
#include <string>

#include "machine.h"
#include "result.h"
#include "scriptInput.h"
#include "terminalSession.h"
#include "windowChoice.h"

namespace platform {

// The machine of a run and the terminal it owns. The terminal goes last, so
// that everything written to it is out before it is given back.
struct HostRun {
  std::unique_ptr<TerminalSession> session;
  WindowHandle window;  // the window, when the run shows in one (QEL_DISPLAY)
  Machine machine;
  // Headless runs: the key script (owned by the machine) and where its
  // progress is kept across starts (QEL_KEYS_PROGRESS; empty: nowhere).
  ScriptInput* script = nullptr;
  std::string keysProgressPath;
};

// The run, or in words why it cannot start.
using HostRunResult = Result<std::unique_ptr<HostRun>, Problem>;

// Settings read: QEL_DRIVES, QEL_HEAP (bytes), QEL_HEADLESS (a dump file,
// or empty), QEL_KEYS / QEL_KEYS_FILE (the key script of a headless run),
// QEL_DISPLAY ("window": a window of its own),
// QEL_CLOCK ("YYYY-MM-DD HH:MM:SS", a clock that stands still), QEL_BELL
// ("0" silences the terminal bell), QEL_KEYS_PROGRESS (a file that carries
// the key script over the starts of one root session), QEL_PRINTER and
// QEL_PRINTER_TIMEOUT (seconds), NO_COLOR, TERM, QEL_ROOT_MEMORY, and for
// the machine's settings QEL, QEL_NET_USER and QEL_COMPANION.
HostRunResult StartHostRun();

// At the end of a start: how many script steps were used, for the next one.
void SaveKeyScriptProgress(HostRun& run);

}  // namespace platform

// The host's own terminal as the display and the input of a run: on POSIX the
// terminal on the session's descriptor, on Windows the console.
#pragma once

#include <memory>

#include "display.h"
#include "inputChoice.h"
#include "terminalSession.h"

namespace platform {

// The display of an active session.
std::unique_ptr<Display> TerminalScreen(TerminalSession& session);
// The keys of the session's terminal, and the speaker that goes with it.
InputChoice TerminalKeys(const InputSettings& settings, TerminalSession& session, int escTimeoutMs);

}  // namespace platform

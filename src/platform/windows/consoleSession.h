// The console screen a session shows on and the console input it reads,
// for the console display and input of the session that is active.
#pragma once

#include <windows.h>

namespace platform {

// The screen buffer of the active session (none without one).
HANDLE ActiveConsoleScreen() noexcept;
// The console's input (none without an active session).
HANDLE ActiveConsoleInput() noexcept;

}  // namespace platform

// The ways the program ends: termination with an exit code, and the run-time
// error stop for failures it does not expect. Both put the terminal back
// first, through the hook the terminal display installs.
#pragma once

namespace platform {

inline constexpr int kHeapOverflowError = 203;

// Runs before the process ends (normal exit, error stop, fatal signal).
// Must be async-signal-safe: it may run inside a signal handler.
using RestoreHook = void (*)() noexcept;
void SetRestoreHook(RestoreHook hook) noexcept;
// Runs the hook once; later calls do nothing.
void RunRestoreHook() noexcept;

[[noreturn]] void Terminate(int exitCode);
// Writes "Runtime error N" to the console after the terminal is restored and
// exits with N.
[[noreturn]] void RuntimeErrorStop(int errorCode);

}  // namespace platform

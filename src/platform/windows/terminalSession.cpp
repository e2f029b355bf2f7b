// The console as the terminal of a run: a screen buffer of its own (the
// console's alternate screen), the cursor hidden, the input in raw records
// with the mouse and window events on, and everything put back on the
// session's end, normal exit, the run-time error stop and the control events
// (Ctrl-Break, the window closed). The restore path runs on the console's
// handler thread, so its state is process-wide, as on POSIX.
#include "../terminalSession.h"

#include <io.h>

#include <atomic>
#include <cstdlib>

#include "../stop.h"
#include "consoleSession.h"

namespace platform {
namespace {

struct RestoreState {
  HANDLE input = nullptr;
  HANDLE output = nullptr;  // the screen the run found
  HANDLE screen = nullptr;  // ours
  DWORD inputMode = 0;
  std::atomic<bool> active{false};
};

RestoreState state;

void RestoreConsole() noexcept {
  if (!state.active.exchange(false)) return;
  ::SetConsoleMode(state.input, state.inputMode);
  ::SetConsoleActiveScreenBuffer(state.output);
  ::CloseHandle(state.screen);
  state.screen = nullptr;
}

BOOL WINAPI EndingEvent(DWORD event) {
  // Ctrl-C arrives as a key while the session is active; the others end the run.
  if (event == CTRL_C_EVENT) return TRUE;
  RestoreConsole();
  return FALSE;
}

}  // namespace

HANDLE ActiveConsoleScreen() noexcept { return state.active ? state.screen : nullptr; }
HANDLE ActiveConsoleInput() noexcept { return state.active ? state.input : nullptr; }

SignalHandler TerminalEndingHandler() noexcept {
  return [](int signalNumber) {
    RunRestoreHook();
    std::_Exit(128 + signalNumber);
  };
}

bool TerminalSession::Begin() noexcept {
  if (active_ || state.active) return false;
  HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD inputMode = 0, outputMode = 0;
  if (!::GetConsoleMode(input, &inputMode) || !::GetConsoleMode(output, &outputMode)) return false;
  HANDLE screen = ::CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return false;
  // The screen buffer as wide as the window: no scroll bars to move the cells.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (::GetConsoleScreenBufferInfo(output, &info)) {
    const COORD window{static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left + 1),
                       static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1)};
    ::SetConsoleScreenBufferSize(screen, window);
  }
  CONSOLE_CURSOR_INFO cursor{1, FALSE};
  ::SetConsoleCursorInfo(screen, &cursor);
  state.input = input;
  state.output = output;
  state.screen = screen;
  state.inputMode = inputMode;
  ::SetConsoleActiveScreenBuffer(screen);
  // No quick edit (it would take the mouse), no line input, no echo, and
  // Ctrl-C as a key.
  ::SetConsoleMode(input, ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS);
  state.active = true;
  SetRestoreHook(RestoreConsole);
  ::SetConsoleCtrlHandler(EndingEvent, TRUE);
  active_ = true;
  return true;
}

void TerminalSession::End() noexcept {
  if (!active_) return;
  active_ = false;
  RestoreConsole();
  ::SetConsoleCtrlHandler(EndingEvent, FALSE);
  SetRestoreHook(nullptr);
}

// The console takes no sequences: there is nothing to add.
bool TerminalSession::AddRestoreSequence(std::string_view /*sequence*/) noexcept { return true; }

bool TerminalSession::TakeResized() noexcept { return false; }

TerminalSize TerminalSession::Size() const noexcept {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  HANDLE screen = state.active ? state.screen : ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (!::GetConsoleScreenBufferInfo(screen, &info)) return {};
  return {info.srWindow.Right - info.srWindow.Left + 1, info.srWindow.Bottom - info.srWindow.Top + 1};
}

bool WriteFully(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    const int n = _write(fd, bytes.data(), static_cast<unsigned>(bytes.size()));
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string_view TerminalEnterSequence() noexcept { return {}; }
std::string_view TerminalRestoreSequence() noexcept { return {}; }

}  // namespace platform

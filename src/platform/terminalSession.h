// Ownership of the terminal for a run: raw mode, the alternate screen, the
// cursor hidden, autowrap off and SGR mouse reporting on, and everything put
// back on every way out: the session's end, normal exit, the run-time error
// stop, SIGTERM, SIGHUP, SIGINT and the fatal signals. SIGWINCH is noted for
// the display, which then repaints everything.
#pragma once

#include <string_view>

namespace platform {

struct TerminalSize {
  int columns = 0;  // 0 when the size cannot be read
  int rows = 0;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// Where the display put video memory on the terminal, for the input side:
// keys are not taken while the screen is unusable (the size notice shows),
// and mouse reports are turned back into cells of video memory.
struct TerminalPlacement {
  bool usable = true;
  int rowOffset = 0;  // terminal row = video row + rowOffset
  int columnOffset = 0;
};

// The handler a session puts on the ending signals: it puts the terminal
// back, then ends the process with the signal as its previous action would.
using SignalHandler = void (*)(int);
SignalHandler TerminalEndingHandler() noexcept;

// One session at a time: the restore path runs inside signal handlers, so its
// state is process-wide (see terminalSession.cpp).
class TerminalSession {
 public:
  explicit TerminalSession(int fd) noexcept : fd_(fd) {}
  ~TerminalSession() { End(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Takes the terminal over. False when the descriptor is no terminal or
  // another session is active; the terminal is then left as it is.
  bool Begin() noexcept;
  // Puts the terminal back now and disarms the handlers; idempotent.
  void End() noexcept;
  bool Active() const noexcept { return active_; }

  // A sequence to send when the terminal is put back, before the session's
  // own (so a mode pushed after Begin is popped while the alternate screen is
  // still up: the kitty keyboard stack is kept per screen). Callable before
  // or after Begin; false when the restore buffer has no room left.
  bool AddRestoreSequence(std::string_view sequence) noexcept;

  // True once after each SIGWINCH.
  bool TakeResized() noexcept;
  TerminalSize Size() const noexcept;
  int Fd() const noexcept { return fd_; }

  const TerminalPlacement& Placement() const noexcept { return placement_; }
  void SetPlacement(const TerminalPlacement& placement) noexcept { placement_ = placement; }

 private:
  int fd_;
  bool active_ = false;
  TerminalPlacement placement_{};
};

// Writes all of `bytes`, through EINTR and through EAGAIN on a descriptor
// that shares a non-blocking open file with the input side. False when the
// terminal is gone. Async-signal-safe.
bool WriteFully(int fd, std::string_view bytes) noexcept;

// The bytes a session sends to take the terminal over and to give it back
// (before the added sequences), for tests.
std::string_view TerminalEnterSequence() noexcept;
std::string_view TerminalRestoreSequence() noexcept;

}  // namespace platform

// The terminal session and its restore path. Signal handlers cannot be handed
// a pointer, so what they need (descriptor, saved modes, restore bytes, the
// resize flag, the handlers they replaced) lives in the one process-wide
// RestoreState below; it is written only with the handled signals blocked, and
// the handlers read it with async-signal-safe calls only (write, poll,
// tcsetattr, sigaction, raise).
#include "../terminalSession.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "../stop.h"

namespace platform {
namespace {

// Alternate screen, cursor hidden, autowrap off (a cell written in the last
// column never scrolls), button-event and any-motion tracking off, click
// reporting in the SGR form on.
constexpr std::string_view kEnter =
    "\x1b[?1049h\x1b[?25l\x1b[?7l\x1b[?1002l\x1b[?1003l\x1b[?1000h\x1b[?1006h";
// CAN first: it ends any escape sequence the display was cut off in.
constexpr std::string_view kCancel = "\x18";
constexpr std::string_view kRestore = "\x1b[0m\x1b[?1006l\x1b[?1000l\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGHUP, SIGINT};
constexpr std::array<int, 5> kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct RestoreState {
  std::atomic<bool> inUse{false};  // a session has begun and not ended
  std::atomic<bool> armed{false};  // the terminal still needs putting back
  std::atomic<bool> resized{false};
  int fd = -1;
  termios saved{};
  std::array<char, 512> extra{};  // added sequences, the latest first
  size_t extraLength = 0;
  std::array<struct sigaction, NSIG> previous{};
  std::array<bool, NSIG> replaced{};
};

RestoreState state;

// Blocks the handled signals for a scope, so the handlers never see the
// state half written.
class SignalBlock {
 public:
  SignalBlock() noexcept {
    sigset_t all;
    sigemptyset(&all);
    for (int s : kEndingSignals) sigaddset(&all, s);
    for (int s : kFatalSignals) sigaddset(&all, s);
    sigaddset(&all, SIGWINCH);
    sigprocmask(SIG_BLOCK, &all, &old_);
  }
  ~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_{};
};

void RestoreNow() noexcept {
  if (!state.armed.exchange(false)) return;
  const int savedErrno = errno;
  WriteFully(state.fd, kCancel);
  WriteFully(state.fd, {state.extra.data(), state.extraLength});
  WriteFully(state.fd, kRestore);
  ::tcsetattr(state.fd, TCSADRAIN, &state.saved);
  errno = savedErrno;
}

void OnEndingSignal(int signal) {
  RestoreNow();
  // Hand the signal on to what was there before: the default action ends the
  // process with this signal, a sanitizer's handler still gives its report.
  ::sigaction(signal, &state.previous[static_cast<size_t>(signal)], nullptr);
  ::raise(signal);
}

void OnResize(int) { state.resized.store(true); }

void Install(int signal, void (*handler)(int), int flags, bool keepIgnored) noexcept {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  struct sigaction& previous = state.previous[static_cast<size_t>(signal)];
  if (::sigaction(signal, nullptr, &previous) != 0) return;
  // A signal the parent set to be ignored (nohup) stays ignored.
  if (keepIgnored && previous.sa_handler == SIG_IGN) return;
  if (::sigaction(signal, &action, nullptr) == 0) state.replaced[static_cast<size_t>(signal)] = true;
}

void UninstallAll() noexcept {
  for (int s = 1; s < NSIG; ++s) {
    if (!state.replaced[static_cast<size_t>(s)]) continue;
    ::sigaction(s, &state.previous[static_cast<size_t>(s)], nullptr);
    state.replaced[static_cast<size_t>(s)] = false;
  }
}

void RestoreFromStop() noexcept { RestoreNow(); }
void RestoreAtExit() { RestoreNow(); }

}  // namespace

bool WriteFully(int fd, std::string_view bytes) noexcept {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

SignalHandler TerminalEndingHandler() noexcept { return OnEndingSignal; }

std::string_view TerminalEnterSequence() noexcept { return kEnter; }
std::string_view TerminalRestoreSequence() noexcept { return kRestore; }

bool TerminalSession::Begin() noexcept {
  if (active_) return true;
  if (!::isatty(fd_)) return false;
  termios saved{};
  if (::tcgetattr(fd_, &saved) != 0) return false;
  if (state.inUse.exchange(true)) return false;
  {
    SignalBlock block;
    state.fd = fd_;
    state.saved = saved;
    state.armed.store(true);
    for (int s : kEndingSignals) Install(s, OnEndingSignal, 0, true);
    for (int s : kFatalSignals) Install(s, OnEndingSignal, 0, false);
    Install(SIGWINCH, OnResize, SA_RESTART, false);
    SetRestoreHook(RestoreFromStop);
    static const bool atExitRegistered = std::atexit(RestoreAtExit) == 0;
    (void)atExitRegistered;
  }
  termios raw = saved;
  ::cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(fd_, TCSADRAIN, &raw);
  WriteFully(fd_, kEnter);
  active_ = true;
  return true;
}

void TerminalSession::End() noexcept {
  if (!active_) return;
  RestoreNow();
  {
    SignalBlock block;
    UninstallAll();
    SetRestoreHook(nullptr);
    state.extraLength = 0;
    state.resized.store(false);
  }
  state.inUse.store(false);
  active_ = false;
}

bool TerminalSession::AddRestoreSequence(std::string_view sequence) noexcept {
  SignalBlock block;
  if (state.extraLength + sequence.size() > state.extra.size()) return false;
  std::memmove(state.extra.data() + sequence.size(), state.extra.data(), state.extraLength);
  std::memcpy(state.extra.data(), sequence.data(), sequence.size());
  state.extraLength += sequence.size();
  return true;
}

bool TerminalSession::TakeResized() noexcept { return state.resized.exchange(false); }

TerminalSize TerminalSession::Size() const noexcept {
  winsize ws{};
  if (::ioctl(fd_, TIOCGWINSZ, &ws) != 0) return {};
  return {ws.ws_col, ws.ws_row};
}

}  // namespace platform

// The handler reaches only process-wide state: the path as bytes and the
// handlers it replaced, written with the signals blocked.
#include "../removeOnSignal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "../terminalSession.h"

namespace platform {
namespace {

constexpr std::array<int, 8> kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT,
                                               SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE};

struct GuardState {
  std::array<char, 4096> path{};
  volatile sig_atomic_t armed = 0;
  std::array<struct sigaction, kEndingSignals.size()> previous{};
  std::array<bool, kEndingSignals.size()> replaced{};
};

GuardState guard;

class SignalBlock {
 public:
  SignalBlock() noexcept {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals) sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalBlock() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  SignalBlock(const SignalBlock&) = delete;
  SignalBlock& operator=(const SignalBlock&) = delete;

 private:
  sigset_t old_{};
};

void OnEndingSignal(int signal) {
  if (guard.armed != 0) {
    guard.armed = 0;
    ::unlink(guard.path.data());
  }
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] != signal || !guard.replaced[i]) continue;
    ::sigaction(signal, &guard.previous[i], nullptr);
    guard.replaced[i] = false;
  }
  ::raise(signal);
}

}  // namespace

RemoveOnEndingSignal::RemoveOnEndingSignal(const std::string& hostPath) noexcept {
  if (hostPath.empty() || hostPath.size() >= guard.path.size()) return;
  SignalBlock block;
  std::memcpy(guard.path.data(), hostPath.c_str(), hostPath.size() + 1);
  guard.armed = 1;
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction& previous = guard.previous[i];
    if (::sigaction(kEndingSignals[i], nullptr, &previous) != 0) continue;
    // Only where the signal ends the process: an ignored one (nohup) or one
    // a handler of its own serves (a fuzzer's timer) is left as it is.
    const bool ends = (previous.sa_flags & SA_SIGINFO) == 0 &&
                      (previous.sa_handler == SIG_DFL || previous.sa_handler == TerminalEndingHandler());
    if (!ends) continue;
    guard.replaced[i] = ::sigaction(kEndingSignals[i], &action, nullptr) == 0;
  }
}

RemoveOnEndingSignal::~RemoveOnEndingSignal() {
  SignalBlock block;
  guard.armed = 0;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (!guard.replaced[i]) continue;
    ::sigaction(kEndingSignals[i], &guard.previous[i], nullptr);
    guard.replaced[i] = false;
  }
}

void RemoveOnEndingSignal::Release() noexcept { guard.armed = 0; }

}  // namespace platform

#include "vaduvoz/childProcess.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vaduvoz {
namespace {

// A signal handler reaches only what is global; these two are all of it.
volatile sig_atomic_t runningChild = 0;
volatile sig_atomic_t endSignal = 0;

// Every signal whose default action would end the root: passed on, so that
// the input system goes too, and the root then cleans up and ends.
constexpr int kForwarded[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM};
// Those the root's parent left ignored (nohup) stay ignored, for the child too.
bool forwarding[NSIG] = {};

void Forward(int signalNumber, siginfo_t* info, void*) {
  const bool sentByProcess = info == nullptr || info->si_code <= 0;  // SI_USER, SI_QUEUE, ...
  if (signalNumber == SIGINT && !sentByProcess) return;  // the child had it from the terminal
  endSignal = signalNumber;
  const pid_t child = runningChild;
  if (child > 0) ::kill(child, signalNumber);
}

sigset_t ForwardedSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signalNumber : kForwarded) sigaddset(&set, signalNumber);
  return set;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

bool Ignored(int signalNumber) noexcept {
  struct sigaction current {};
  return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// A signal that ends the child and that it has not been told to ignore.
int DeathSignal() noexcept {
  if (!Ignored(SIGTERM)) return SIGTERM;
  if (!Ignored(SIGHUP)) return SIGHUP;
  return SIGKILL;
}

// In the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecChild(const ChildStart& start, char* const* argv, char* const* envp, int errorPipe,
                            const sigset_t& oldMask, pid_t root) {
  for (int signalNumber : kForwarded)
    if (forwarding[signalNumber]) ::signal(signalNumber, SIG_DFL);
  if (start.endsWithRoot) {
    // Without it a root killed outright would leave the input system holding
    // the terminal, saving and running on with nobody to hand back to.
    if (::prctl(PR_SET_PDEATHSIG, DeathSignal()) != 0 || ::getppid() != root) ::_exit(127);
  }
  if (start.keptDescriptor >= 0) ::fcntl(start.keptDescriptor, F_SETFD, 0);
  ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  if (start.workingDirectory.empty() || ::chdir(start.workingDirectory.c_str()) == 0) {
    ::execve(start.program.c_str(), argv, envp);
  }
  const int error = errno;
  (void)!::write(errorPipe, &error, sizeof error);
  ::_exit(127);
}

}  // namespace

void InstallSignalForwarding() {
  struct sigaction action {};
  action.sa_sigaction = Forward;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : kForwarded) {
    struct sigaction previous {};
    if (::sigaction(signalNumber, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
    forwarding[signalNumber] = ::sigaction(signalNumber, &action, nullptr) == 0;
  }
}

void HoldForwardedSignals(bool held) {
  const sigset_t forwarded = ForwardedSet();
  ::pthread_sigmask(held ? SIG_BLOCK : SIG_UNBLOCK, &forwarded, nullptr);
}

int EndSignal() noexcept { return endSignal; }

ChildResult RunChild(const ChildStart& start) {
  const std::vector<char*> argv = Pointers(start.arguments);
  const std::vector<char*> envp = Pointers(start.environment);
  int errorPipe[2];
  if (::pipe2(errorPipe, O_CLOEXEC) != 0) return {std::nullopt, errno};

  // Blocked from before the fork until the child's id is known, so that no
  // signal meant for the child is lost in between.
  const sigset_t forwarded = ForwardedSet();
  sigset_t oldMask;
  ::sigprocmask(SIG_BLOCK, &forwarded, &oldMask);
  if (endSignal != 0) {
    ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    ::close(errorPipe[0]);
    ::close(errorPipe[1]);
    return {std::nullopt, EINTR};
  }
  const pid_t root = ::getpid();
  const pid_t pid = ::fork();
  if (pid == 0) ExecChild(start, argv.data(), envp.data(), errorPipe[1], oldMask, root);
  const int forkError = errno;
  if (pid > 0) runningChild = pid;
  ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  ::close(errorPipe[1]);
  if (pid < 0) {
    ::close(errorPipe[0]);
    return {std::nullopt, forkError};
  }

  int startError = 0;
  ssize_t got;
  do got = ::read(errorPipe[0], &startError, sizeof startError);
  while (got < 0 && errno == EINTR);
  ::close(errorPipe[0]);
  if (got != static_cast<ssize_t>(sizeof startError)) startError = 0;
  if (start.afterStart) start.afterStart();

  // Wait without reaping, stop forwarding, then reap: the id is never
  // signalled after it could belong to another process.
  siginfo_t info {};
  while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  ::sigprocmask(SIG_BLOCK, &forwarded, &oldMask);
  runningChild = 0;
  ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (startError != 0) return {std::nullopt, startError};
  if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
  if (WIFSIGNALED(status)) return {128 + WTERMSIG(status), 0, true};
  return {1, 0};
}

std::vector<std::string> EnvironmentWith(const std::string& name, const std::string& value) {
  std::vector<std::string> environment;
  const std::string prefix = name + "=";
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) environment.emplace_back(*entry);
  }
  environment.push_back(prefix + value);
  return environment;
}

}  // namespace vaduvoz

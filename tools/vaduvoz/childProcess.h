// Running one child at a time, directly (fork and exec, never a shell; on
// Windows CreateProcessW, where the console itself gives Ctrl-C and
// Ctrl-Break to the child and the root notes them), and the signals the root
// passes on to it: SIGTERM, SIGHUP, SIGQUIT, SIGUSR1,
// SIGUSR2, SIGPIPE and SIGALRM always, SIGINT when another process sent it (a
// terminal's interrupt already reaches the whole foreground group). Each of
// them also ends the root once the child has ended; one the root's parent
// ignores stays ignored.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vaduvoz {

struct ChildStart {
  std::string program;               // the path to execute
  std::vector<std::string> arguments;  // argv, from argv[0]
  std::vector<std::string> environment;
  std::string workingDirectory;      // empty: the root's own
  // The child is sent SIGTERM when the root dies (SIGHUP, or SIGKILL, when
  // the root's parent left SIGTERM ignored), and does not start once it has;
  // on Windows it is in a job the system ends with the root.
  bool endsWithRoot = false;
  // A descriptor the child keeps (every other one of the root's is closed
  // on exec); -1: none. Only the POSIX root passes one on.
  int keptDescriptor = -1;
  // Work of the root's own done while the child starts up: once its program
  // has been started (or found not to start), before the wait for its end.
  std::function<void()> afterStart = {};
};

// How a start ended: the exit code (128 + the signal for a child killed by
// one), or the error number that kept the program from starting.
struct ChildResult {
  std::optional<int> exitCode;
  int startError = 0;
  bool killedBySignal = false;
};

// Installs the handlers that forward signals to the running child.
void InstallSignalForwarding();
// In a root with threads, the forwarded signals held back from the calling
// thread (and the threads it starts), or let through to it again: the one
// thread that runs the children takes them, so that none reaches a thread
// while the child it is meant for is not yet known.
void HoldForwardedSignals(bool held);
// The signal that asks the root to end, or 0.
int EndSignal() noexcept;

// Starts the child and waits for it to end.
ChildResult RunChild(const ChildStart& start);

// The process's environment with `name` set to `value`.
std::vector<std::string> EnvironmentWith(const std::string& name, const std::string& value);

}  // namespace vaduvoz

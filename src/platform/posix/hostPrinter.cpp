#include "../hostPrinter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "../printerFilePath.h"
#include "../printerReports.h"

extern char** environ;

namespace platform {
namespace {

constexpr size_t kFileBufferBytes = 64 * 1024;
constexpr int kWaitStepMs = 20;

bool Printable(const struct stat& status) { return S_ISREG(status.st_mode) || S_ISCHR(status.st_mode); }

}  // namespace

// ---- FilePrinter ----

FilePrinter::~FilePrinter() {
  Flush();
  if (fd_ >= 0) ::close(fd_);
}

void FilePrinter::Open() {
  // A FIFO would hang the open, and later every write once its reader stops.
  const auto refuse = [this] {
    problem_ = PrinterProblem("cannot print to " + path_ + ": it is not a regular file or a character device");
  };
  struct stat status {};
  if (::stat(path_.c_str(), &status) == 0 && !Printable(status)) return refuse();
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd_ < 0) return Fail("cannot open", errno);
  if (::fstat(fd_, &status) != 0 || !Printable(status)) {
    ::close(fd_);
    fd_ = -1;
    refuse();
  }
}

void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0 && !problem_) Open();
  if (fd_ < 0 || problem_) return;
  // A piece as large as the buffer goes out as it is, not copied first.
  if (buffer_.empty() && bytes.size() >= kFileBufferBytes) return WriteOut(bytes);
  buffer_ += bytes;
  if (buffer_.size() >= kFileBufferBytes) Flush();
}

void FilePrinter::Flush() {
  WriteOut(buffer_);
  buffer_.clear();
}

void FilePrinter::WriteOut(std::string_view rest) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  while (fd_ >= 0 && !problem_ && !rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      Fail("cannot write", errno);
      break;
    }
    // The device takes nothing now: wait for it, within the timeout.
    if (CancelRequested()) {
      problem_ = PrinterProblem("printout to " + path_ + " stopped with Esc");
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      problem_ = PrinterProblem(path_ + " took nothing for " + SecondsText(timeoutMs_));
      break;
    }
    pollfd ready{fd_, POLLOUT, 0};
    ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count(), kWaitStepMs)));
  }
}

// ---- CommandPrinter ----

std::optional<std::string> CommandPrinter::RunJob() {
  const std::string& name = words_.front();
  if (std::fflush(spool_) != 0 || ::lseek(fileno(spool_), 0, SEEK_SET) != 0)
    return NoRoomProblem(errno);
  std::FILE* errors = std::tmpfile();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(spool_), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  if (errors != nullptr)
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // A group of its own, so that the terminal's interrupt keys do not reach
  // it and a command that hangs can be ended with whatever it started; the
  // signals this program handles or ignores are the defaults again there.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD, SIGWINCH}) sigaddset(&defaults, s);
  sigset_t noneBlocked;
  sigemptyset(&noneBlocked);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noneBlocked);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<char*> argv;
  for (const std::string& word : words_) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawnError = posix_spawnp(&pid, name.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawnError != 0) {
    if (errors != nullptr) std::fclose(errors);
    return PrinterProblem("cannot run " + name + ": " + std::strerror(spawnError));
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  int status = 0;
  bool finished = false;
  bool cancelled = false;
  for (auto pause = std::chrono::milliseconds(1);;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) {
      finished = done == pid;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    if (CancelRequested()) {
      cancelled = true;
      break;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(kWaitStepMs));
  }

  std::optional<std::string> problem;
  if (!finished) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    problem = StoppedJobProblem(name, cancelled, timeoutMs_);
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    problem = FailedJobProblem(name, " exited with status " + std::to_string(WEXITSTATUS(status)), errors);
  } else if (WIFSIGNALED(status)) {
    problem = FailedJobProblem(name, " ended by signal " + std::to_string(WTERMSIG(status)), errors);
  }
  if (errors != nullptr) std::fclose(errors);
  return problem;
}

// ---- the printer file ----

std::string PrinterFilePath(std::string_view name, const std::string& startDirectory) {
  std::string path = name.empty() ? std::string("LPT1.PRN") : std::string(name);
  if (path.front() != '/') path = startDirectory + (startDirectory.ends_with('/') ? "" : "/") + path;
  return path;
}

}  // namespace platform

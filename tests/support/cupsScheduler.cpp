/*
 * Runs a private cupsd for tests, with its configuration, spool, logs and socket in a temporary
 * directory. The constructor writes the configuration, starts the daemon and waits for its socket;
 * a failure is left as text in problem_ instead of being thrown. Queues are then added with
 * lpadmin and jobs sent with lp, both pointed at that socket, and JobFiles reads the jobs' bytes
 * back from the spool. The destructor ends the daemon.
 */
#include "cupsScheduler.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program; it hands the test's own environment on to the
// children.
extern char** environ;

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Looks in fixed directories instead of PATH, which often lacks the sbin ones for ordinary users.
// The result is empty when no directory has the program.
std::string ProgramPath(const std::string& name) {
  for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
    std::string path = std::string(dir) + "/" + name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return {};
}

// Starts the program with no input and its output and errors into the file;
// its process id, or -1.
pid_t Spawn(const std::vector<std::string>& words, const std::string& outputFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of standard output, since it copies that descriptor; both streams then
  // share one file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // The pointers lead into the strings of words, which must outlive the call, and the list has to
  // end with a null pointer.
  std::vector<char*> argv;
  for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, ProgramPath(words[0]).c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Runs a program to its end, its output into `output`; the exit status.
int RunProgram(const std::vector<std::string>& words, std::string& output, const std::string& outputFile) {
  const pid_t pid = Spawn(words, outputFile);
  if (pid < 0) return -1;
  int status = 0;
  // A signal can interrupt the wait, which is then repeated. The output is read only after the
  // program has ended, so it is complete, and it is also read after a failure to give the caller
  // the error text.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  std::ifstream in(outputFile);
  std::stringstream text;
  text << in.rdbuf();
  output = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool CupsScheduler::Available() {
  return !ProgramPath("cupsd").empty() && !ProgramPath("lpadmin").empty() && !ProgramPath("lp").empty();
}

CupsScheduler::CupsScheduler() {
  const fs::path root = dir_.Path();
  socket_ = (root / "cups.sock").string();
  for (const char* sub : {"spool", "spool/tmp", "state", "cache", "tmp", "log"}) fs::create_directories(root / sub);

  // As root the scheduler runs its helpers as the lp account, which must be
  // able to reach the directory; otherwise it runs as the user it is.
  const bool asRoot = ::geteuid() == 0;
  // The names for a run as root; they also stay in place when the user or group id has no entry.
  std::string user = "lp", groupName = "lp", systemGroup = "root";
  if (!asRoot) {
    if (const passwd* pw = ::getpwuid(::geteuid())) user = pw->pw_name;
    if (const struct group* gr = ::getgrgid(::getegid())) groupName = systemGroup = gr->gr_name;
  }
  ::chmod(dir_.Path().c_str(), 0755);

  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // cupsd reads it. PreserveJobFiles keeps the data files of finished jobs, which JobFiles depends
  // on.
  std::ofstream(root / "cupsd.conf") << "Listen " << socket_ << "\n"
                                     << "LogLevel warn\nBrowsing Off\nWebInterface No\n"
                                        "PreserveJobFiles Yes\nPreserveJobHistory Yes\nMaxJobs 0\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                                        "  </Limit>\n</Policy>\n";
  // FileDevice permits the file:/dev/null device that AddRawQueue gives its queues.
  std::ofstream(root / "cups-files.conf") << "User " << user << "\nGroup " << groupName << "\nSystemGroup " << systemGroup
                                          << "\nServerRoot " << root.string() << "\nRequestRoot "
                                          << (root / "spool").string() << "\nStateDir " << (root / "state").string()
                                          << "\nCacheDir " << (root / "cache").string() << "\nTempDir "
                                          << (root / "tmp").string() << "\nErrorLog "
                                          << (root / "log/error_log").string() << "\nAccessLog "
                                          << (root / "log/access_log").string() << "\nPageLog "
                                          << (root / "log/page_log").string() << "\nFileDevice Yes\n";

  const std::string conf = (root / "cupsd.conf").string(), files = (root / "cups-files.conf").string();
  const std::string log = (root / "log/cupsd.out").string();
  // With -f the daemon stays in the foreground, so pid_ remains the process to wait for and to
  // signal.
  pid_ = Spawn({"cupsd", "-f", "-c", conf, "-s", files}, log);
  if (pid_ < 0) {
    problem_ = "cupsd cannot be started";
    return;
  }
  // Waits up to 200 * 50 ms = 10 seconds for the socket, and stops early if the daemon has ended.
  for (int i = 0; i < 200 && !fs::exists(socket_); ++i) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      // The process has been reaped, so its id may be reused; -1 keeps the destructor from
      // signalling it.
      pid_ = -1;
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      problem_ = "cupsd ended at once: " + text.str();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!fs::exists(socket_)) problem_ = "cupsd made no socket";
}

CupsScheduler::~CupsScheduler() {
  // A pid of -1 must not reach kill, where it would mean every process the user may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  int status = 0;
  // Allows 100 * 50 ms = 5 seconds for an orderly end before SIGKILL. Waiting matters because dir_
  // is destroyed after this body, when the daemon must no longer be using it.
  for (int i = 0; i < 100; ++i) {
    if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, &status, 0);
}

bool CupsScheduler::AddRawQueue(const std::string& name) {
  std::string output;
  const std::string scratch = dir_ / "lpadmin.out";
  // The scheduler may take a moment to answer on its new socket.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // -E has to follow -p: there it enables the queue and lets it accept jobs, while before it
    // would ask for encryption. Printed data goes to /dev/null, so the spool files are what tests
    // can look at.
    if (RunProgram({"lpadmin", "-h", socket_, "-p", name, "-E", "-v", "file:/dev/null"}, output, scratch) == 0)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Each attempt overwrites the scratch file, so this is the text of the last one.
  problem_ = "lpadmin failed: " + output;
  return false;
}

// Names no file, so lp takes the job from its standard input; raw passes the bytes on unfiltered.
std::vector<std::string> CupsScheduler::PrintCommand(const std::string& queue) const {
  return {"lp", "-h", socket_, "-d", queue, "-o", "raw"};
}

std::string CupsScheduler::PrintSetting(const std::string& queue) const {
  std::string setting = "|";
  // The size is 1 while only the bar is there, so the first word follows it without a blank: "|lp
  // -h ...".
  for (const auto& word : PrintCommand(queue)) setting += (setting.size() > 1 ? " " : "") + word;
  return setting;
}

std::vector<std::string> CupsScheduler::JobFiles() const {
  // Job data files are d<job number, five digits>-<file number>.
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(fs::path(dir_.Path()) / "spool"))
    if (entry.path().filename().string().starts_with("d")) names.push_back(entry.path());
  // Directory order is unspecified. The zero-padded numbers make name order job order, with
  // d00002-001 before d00010-001.
  std::sort(names.begin(), names.end());
  std::vector<std::string> files;
  for (const auto& path : names) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files.push_back(bytes.str());
  }
  return files;
}

}  // namespace testing_support

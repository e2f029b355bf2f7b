// A program run as a user meets it: started in a pseudo-terminal of its own,
// its output read by a real terminal emulator engine (libvterm), keys and
// mouse clicks sent as an xterm sends them, and the screen read back cell by
// cell. Waits are bounded, and the program is killed when the session ends
// early, so that a failing test never hangs.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cp437.h"

namespace testing_support {

// What an xterm sends for the keys the tests press (normal cursor mode).
namespace xterm {
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";
inline constexpr std::string_view kBackspace = "\x7f";
inline constexpr std::string_view kUp = "\x1b[A";
inline constexpr std::string_view kDown = "\x1b[B";
inline constexpr std::string_view kRight = "\x1b[C";
inline constexpr std::string_view kLeft = "\x1b[D";
inline constexpr std::string_view kHome = "\x1b[H";
inline constexpr std::string_view kEnd = "\x1b[F";
inline constexpr std::string_view kIns = "\x1b[2~";
inline constexpr std::string_view kDel = "\x1b[3~";
inline constexpr std::string_view kPgUp = "\x1b[5~";
inline constexpr std::string_view kPgDn = "\x1b[6~";
inline constexpr std::string_view kF3 = "\x1bOR";
inline constexpr std::string_view kF5 = "\x1b[15~";
inline constexpr std::string_view kF10 = "\x1b[21~";
inline constexpr std::string_view kAltF2 = "\x1b[1;3Q";
}  // namespace xterm

struct PtySessionOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  // Set on top of the test's own environment; an empty value removes the variable.
  std::vector<std::pair<std::string, std::string>> environment;
  std::string directory;  // the program's working directory; empty: the test's
  // Descriptors handed on besides the terminal: {number in the program, the test's descriptor}.
  std::vector<std::pair<int, int>> descriptors;
  int columns = 80;
  int rows = 25;
};

class PtySession {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kPatience{10000};

  explicit PtySession(const PtySessionOptions& options) : columns_(options.columns), rows_(options.rows) {
    vt_ = vterm_new(rows_, columns_);
    vterm_set_utf8(vt_, 1);
    // The emulator's answers (device attributes) go back to the program, as
    // a terminal's would.
    vterm_output_set_callback(vt_, &PtySession::OnOutput, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    callbacks_.settermprop = &PtySession::OnProperty;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);

    // Everything the child needs is prepared here: only async-signal-safe
    // calls run between fork and exec.
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string_view entry(*e);
      const std::string name(entry.substr(0, entry.find('=')));
      bool replaced = false;
      for (const auto& [n, v] : options.environment) replaced = replaced || n == name;
      if (!replaced) environment.emplace_back(entry);
    }
    for (const auto& [name, value] : options.environment) {
      if (!value.empty()) environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp, argv;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = options.argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (argv.size() < 2) return;
    const char* directory = options.directory.empty() ? nullptr : options.directory.c_str();

    winsize size{static_cast<unsigned short>(rows_), static_cast<unsigned short>(columns_), 0, 0};
    // The slave side stays open here too, so that the test can read its modes.
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    tcgetattr(slave_, &initialModes_);
    std::vector<std::pair<int, int>> descriptors = options.descriptors;
    pid_ = fork();
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      // Out of the way first, so that no handed-on descriptor is overwritten.
      for (auto& [target, source] : descriptors) source = fcntl(source, F_DUPFD_CLOEXEC, 10);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      for (const auto& [target, source] : descriptors) dup2(source, target);
      if (directory != nullptr && chdir(directory) != 0) _exit(126);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
  }

  ~PtySession() {
    if (pid_ > 0 && !exited_) {
      kill(-pid_, SIGKILL);  // the program and whatever it started
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    if (vt_) vterm_free(vt_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool Started() const { return pid_ > 0 && vt_ != nullptr; }
  bool Exited() const { return exited_; }

  // Bytes as the terminal sends them when keys are pressed.
  void Send(std::string_view bytes) {
    Pump();
    while (!bytes.empty()) {
      const ssize_t n = write(master_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<size_t>(n));
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        return;
      } else {
        Pump();
      }
    }
  }
  void Signal(int signal) { kill(pid_, signal); }
  pid_t Pid() const { return pid_; }
  // The kernel tells the program with SIGWINCH.
  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    vterm_set_size(vt_, rows, columns);
  }
  // The terminal's modes now, and before the program started.
  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }
  const termios& InitialModes() const { return initialModes_; }

  // A left click at a cell (1-based), press and release as SGR mouse reports.
  void Click(int column, int row) {
    const std::string at = std::to_string(column) + ";" + std::to_string(row);
    Send("\x1b[<0;" + at + "M");
    Send("\x1b[<0;" + at + "m");
  }

  // Reads the program's output until `done` holds, at most for the patience;
  // `alsoWatch` is a descriptor of the test's that `done` reads.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience,
                 int alsoWatch = -1) {
    const auto deadline = Clock::now() + patience;
    for (;;) {
      Pump();
      if (done()) return true;
      if (Clock::now() >= deadline) return false;
      pollfd fds[2] = {{master_, POLLIN, 0}, {alsoWatch, POLLIN, 0}};
      poll(fds, alsoWatch >= 0 ? 2 : 1, 20);
    }
  }
  // Until no output has come for `quiet`: a frame the program writes in
  // several pieces has then arrived whole.
  bool WaitForQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(100)) {
    size_t seen = raw_.size();
    auto lastChange = Clock::now();
    return WaitUntil([&] {
      if (raw_.size() != seen) {
        seen = raw_.size();
        lastChange = Clock::now();
      }
      return Clock::now() - lastChange >= quiet;
    });
  }
  // Until the text is somewhere on the screen (on `row` only, when given).
  bool WaitForText(std::u32string_view text, int row = 0) {
    return WaitUntil([&] { return FindText(text, row).first != 0; });
  }
  // Until the program has ended; its wait status, or -1 after the patience.
  int WaitForExit(std::chrono::milliseconds patience = kPatience) {
    int status = -1;
    const bool ended = WaitUntil(
        [&] {
          if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = status;
          }
          return exited_;
        },
        patience);
    if (ended) {
      // What it wrote last may still be in the pseudo-terminal.
      for (int i = 0; i < 5; ++i) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, 20) <= 0) break;
        Pump();
      }
    }
    return ended ? status_ : -1;
  }

  // The first cell of the text (column, row), or {0, 0}.
  std::pair<int, int> FindText(std::u32string_view text, int row = 0) const {
    for (int r = (row ? row : 1); r <= (row ? row : rows_); ++r) {
      const size_t at = RowText(r).find(text);
      if (at != std::u32string::npos) return {static_cast<int>(at) + 1, r};
    }
    return {0, 0};
  }
  char32_t Char(int column, int row) const {
    const VTermScreenCell cell = Cell(column, row);
    return cell.chars[0] == 0 ? U' ' : cell.chars[0];
  }
  VTermScreenCell Cell(int column, int row) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
  }
  std::u32string RowText(int row) const {
    std::u32string text;
    for (int c = 1; c <= columns_; ++c) text += Char(c, row);
    return text;
  }
  // Columns first to last of a row.
  std::u32string Text(int first, int last, int row) const { return RowText(row).substr(first - 1, last - first + 1); }
  std::string ScreenText() const {
    std::string text;
    for (int r = 1; r <= rows_; ++r) text += Utf8(RowText(r)) + "\n";
    return text;
  }

  // Everything the program sent.
  const std::string& Raw() const { return raw_; }
  bool altScreen = false;
  bool cursorVisible = true;
  int mouse = VTERM_PROP_MOUSE_NONE;

  static std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) platform::AppendUtf8(out, c);
    return out;
  }

 private:
  static void OnOutput(const char* bytes, size_t length, void* user) {
    auto* self = static_cast<PtySession*>(user);
    if (self->master_ >= 0) (void)!write(self->master_, bytes, length);
  }
  static int OnProperty(VTermProp property, VTermValue* value, void* user) {
    auto* self = static_cast<PtySession*>(user);
    if (property == VTERM_PROP_ALTSCREEN) self->altScreen = value->boolean;
    if (property == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = value->boolean;
    if (property == VTERM_PROP_MOUSE) self->mouse = value->number;
    return 1;
  }
  void Pump() {
    if (master_ < 0) return;
    char chunk[8192];
    ssize_t n;
    while ((n = read(master_, chunk, sizeof chunk)) > 0) {
      raw_.append(chunk, static_cast<size_t>(n));
      vterm_input_write(vt_, chunk, static_cast<size_t>(n));
    }
  }

  int columns_, rows_;
  int master_ = -1, slave_ = -1;
  termios initialModes_{};
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = -1;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  std::string raw_;
};

// The colour index of a cell's foreground or background; -1 for the
// terminal's default, -2 for a colour given as RGB.
inline int PaletteIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (!VTERM_COLOR_IS_INDEXED(&colour)) return -2;
  return colour.indexed.idx;
}

}  // namespace testing_support

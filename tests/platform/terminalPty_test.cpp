// The terminal display as a user meets it: a helper program draws frames in a
// real pseudo-terminal, and a real terminal emulator engine (libvterm) reads
// every cell back; the terminal must come back after every way out.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/terminalSession.h"

namespace {

// The code page as the PC shows it, written out independently of the
// display's own table (byte 0 as a blank).
constexpr std::u32string_view kCodePage =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kCodePage.size() == 256);

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(10);

// The helper running in a pseudo-terminal of its own, and the emulator that
// reads what it sends.
class PtyTerminal {
 public:
  PtyTerminal(int columns, int rows) : columns_(columns), rows_(rows) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) return;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    tcgetattr(slave_, &initialModes_);
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      const int c = fcntl(commands[0], F_DUPFD, 10), a = fcntl(answers[1], F_DUPFD, 10);
      dup2(c, 3);
      dup2(a, 4);
      execl(ZERUDARO_PTY_HELPER, ZERUDARO_PTY_HELPER, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];

    vt_ = vterm_new(rows, columns);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    callbacks_.settermprop = &PtyTerminal::OnProperty;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }

  ~PtyTerminal() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {master_, slave_, commands_, answers_}) {
      if (fd >= 0) close(fd);
    }
    if (vt_) vterm_free(vt_);
  }

  bool Started() const { return pid_ > 0 && vt_; }

  // Sends one command and gives its answer, reading the terminal meanwhile
  // so that a large frame never blocks the helper.
  std::string Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      return "write failed";
    std::string answer;
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      pollfd fds[2] = {{master_, POLLIN, 0}, {answers_, POLLIN, 0}};
      poll(fds, 2, 100);
      Pump();
      if (fds[1].revents & (POLLIN | POLLHUP)) {
        char c;
        while (read(answers_, &c, 1) == 1) {
          if (c == '\n') return answer;
          answer += c;
        }
        return answer.empty() ? "no answer" : answer;
      }
    }
    return "timeout";
  }

  // Presents and gives exactly the bytes the display sent for it.
  std::string Present() {
    const size_t start = raw_.size();
    const std::string answer = Send("present");
    size_t count = 0;
    if (std::sscanf(answer.c_str(), "presented %zu", &count) != 1) return "answer: " + answer;
    PumpUntil([&] { return raw_.size() >= start + count; });
    return raw_.substr(start, count);
  }

  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the helper
    vterm_set_size(vt_, rows, columns);
  }

  // Waits for the helper to end and reads what it sent last, up to `tail`.
  int WaitForExit(std::string_view tail) {
    int status = 0;
    waitpid(pid_, &status, 0);
    exited_ = true;
    PumpUntil([&] { return raw_.find(tail) != std::string::npos; });
    return status;
  }

  void Signal(int signal) { kill(pid_, signal); }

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
  termios Modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }

  // The modes before the helper started.
  const termios& InitialModes() const { return initialModes_; }
  const std::string& Raw() const { return raw_; }
  bool altScreen = false;
  bool cursorVisible = true;
  int mouse = VTERM_PROP_MOUSE_NONE;

 private:
  static int OnProperty(VTermProp property, VTermValue* value, void* user) {
    auto* self = static_cast<PtyTerminal*>(user);
    if (property == VTERM_PROP_ALTSCREEN) self->altScreen = value->boolean;
    if (property == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = value->boolean;
    if (property == VTERM_PROP_MOUSE) self->mouse = value->number;
    return 1;
  }

  void Pump() {
    char chunk[8192];
    ssize_t n;
    while ((n = read(master_, chunk, sizeof chunk)) > 0) {
      raw_.append(chunk, static_cast<size_t>(n));
      vterm_input_write(vt_, chunk, static_cast<size_t>(n));
    }
  }
  template <typename Done>
  void PumpUntil(Done done) {
    const auto deadline = Clock::now() + kPatience;
    while (!done() && Clock::now() < deadline) {
      pollfd fd{master_, POLLIN, 0};
      poll(&fd, 1, 50);
      Pump();
    }
  }

  int columns_, rows_;
  int master_ = -1, slave_ = -1, commands_ = -1, answers_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  std::string raw_;
  termios initialModes_{};
};

std::string Hex(char32_t c) { return testing::PrintToString(static_cast<uint32_t>(c)); }

TEST(TerminalPtyTest, EveryCharacterOfTheCodePageArrives) {
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  EXPECT_EQ(terminal.Send("mode 3"), "ok");
  EXPECT_EQ(terminal.Send("table 2 7"), "ok");
  terminal.Present();
  for (int i = 0; i < 256; ++i) {
    const VTermScreenCell cell = terminal.Cell(i % 80 + 1, 2 + i / 80);
    EXPECT_EQ(terminal.Char(i % 80 + 1, 2 + i / 80), kCodePage[static_cast<size_t>(i)])
        << "byte " << i << " arrived as " << Hex(cell.chars[0]);
    EXPECT_EQ(cell.width, 1) << "byte " << i;
  }
  EXPECT_TRUE(terminal.altScreen);
  EXPECT_FALSE(terminal.cursorVisible);
  EXPECT_EQ(terminal.mouse, VTERM_PROP_MOUSE_CLICK);
  EXPECT_NE(terminal.Raw().find("\x1b[?1006h"), std::string::npos);
  EXPECT_EQ(terminal.Modes().c_lflag & (ICANON | ECHO), 0u);
}

struct Look {
  int foreground = -1;  // palette index, -1 for the terminal's own colour
  int background = -1;
  bool bold = false, underline = false, reverse = false, blink = false, blank = false;
};

int PaletteIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (!VTERM_COLOR_IS_INDEXED(&colour)) return -2;
  return colour.indexed.idx;
}

TEST(TerminalPtyTest, AttributesOfBothSchemesArriveAsWritten) {
  struct Case {
    int mode;
    uint8_t attr;
    Look look;
  };
  const Case cases[] = {
      // Colour scheme: bright, dim, reverse, bar, and blinking bright.
      {3, 14, {.foreground = 11, .background = 0}},
      {3, 11, {.foreground = 14, .background = 0}},
      {3, 0x60, {.foreground = 0, .background = 3}},
      {3, 0x1F, {.foreground = 15, .background = 4}},
      {3, 0x8E, {.foreground = 11, .background = 0, .blink = true}},
      {3, 0x04, {.foreground = 1, .background = 0}},  // CGA red
      {3, 0x40, {.foreground = 0, .background = 1}},  // the colour mouse cursor
      // Monochrome scheme in mode 2 (a colour adapter) and on the monochrome adapter.
      {2, 15, {.foreground = 15, .background = 0}},
      {2, 7, {.foreground = 7, .background = 0}},
      {2, 0x70, {.foreground = 0, .background = 7}},
      {2, 0xF0, {.foreground = 0, .background = 7, .blink = true}},
      {7, 15, {.bold = true}},
      {7, 7, {}},
      {7, 0x70, {.reverse = true}},
      {7, 0xF0, {.reverse = true, .blink = true}},
      {7, 0x01, {.underline = true}},
      {7, 0x09, {.bold = true, .underline = true}},
      {7, 0x00, {.blank = true}},
      {7, 0x88, {.blank = true}},
  };
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  for (int mode : {3, 2, 7}) {
    EXPECT_EQ(terminal.Send("mode " + std::to_string(mode)), "ok");
    int column = 1;
    for (const Case& c : cases) {
      if (c.mode == mode)
        terminal.Send("put " + std::to_string(column++) + " 3 65 " + std::to_string(c.attr));
    }
    terminal.Present();
    column = 1;
    for (const Case& c : cases) {
      if (c.mode != mode) continue;
      SCOPED_TRACE("mode " + std::to_string(mode) + " attr " + std::to_string(c.attr));
      const VTermScreenCell cell = terminal.Cell(column, 3);
      EXPECT_EQ(terminal.Char(column, 3), c.look.blank ? U' ' : U'A');
      EXPECT_EQ(PaletteIndex(cell.fg, true), c.look.foreground);
      EXPECT_EQ(PaletteIndex(cell.bg, false), c.look.background);
      EXPECT_EQ(bool(cell.attrs.bold), c.look.bold);
      EXPECT_EQ(bool(cell.attrs.underline), c.look.underline);
      EXPECT_EQ(bool(cell.attrs.reverse), c.look.reverse);
      EXPECT_EQ(bool(cell.attrs.blink), c.look.blink);
      ++column;
    }
  }
}

TEST(TerminalPtyTest, ASecondFrameSendsOnlyTheChangedCell) {
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  terminal.Send("mode 3");
  terminal.Send("table 1 14");
  const size_t firstBytes = terminal.Present().size();
  std::u32string before[26];
  for (int row = 1; row <= 25; ++row) before[row] = terminal.RowText(row);

  terminal.Send("put 10 5 88 14");
  const std::string second = terminal.Present();
  // The frame ended past the table in another colour: one move, one colour, one cell.
  EXPECT_EQ(second, "\x1b[5;10H\x1b[93mX");
  EXPECT_GT(firstBytes, 2000u);
  before[5][9] = U'X';
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(terminal.RowText(row), before[row]) << "row " << row;
  EXPECT_EQ(terminal.Present(), "");  // nothing changed
}

TEST(TerminalPtyTest, MousePointerShowsAndGoesWithTheMasks) {
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  terminal.Send("mode 7");
  terminal.Send("put 20 10 66 7");
  terminal.Present();
  terminal.Send("pointer 20 10 0xFFFF 0xF700");  // the monochrome scheme's: 7 becomes 0x70
  terminal.Present();
  EXPECT_EQ(terminal.Char(20, 10), U'B');
  EXPECT_TRUE(terminal.Cell(20, 10).attrs.reverse);
  terminal.Send("hide");
  terminal.Present();
  EXPECT_FALSE(terminal.Cell(20, 10).attrs.reverse);
}

TEST(TerminalPtyTest, ResizingTooSmallShowsTheMessageAndBackRepaints) {
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  terminal.Send("put 1 25 90 7");
  terminal.Present();
  terminal.Resize(70, 20);
  terminal.Present();
  const std::u32string message = U"Please make the terminal at least 80 x 25 (now 70 x 20)";
  EXPECT_EQ(terminal.RowText(1).substr(0, message.size()), message);
  EXPECT_EQ(terminal.RowText(2), std::u32string(70, U' '));
  terminal.Resize(100, 30);
  terminal.Present();
  EXPECT_EQ(terminal.Char(1, 1), U' ');
  EXPECT_EQ(terminal.Char(1, 25), U'Z');
  EXPECT_EQ(terminal.RowText(1), std::u32string(100, U' '));
}

TEST(TerminalPtyTest, TerminalIsRestoredOnEveryWayOut) {
  std::string restore = "\x18";  // CAN, then the session's own sequence
  restore += platform::TerminalRestoreSequence();
  std::string popFirst = "\x18\x1b[<u";  // the added sequence goes first
  popFirst += platform::TerminalRestoreSequence();
  struct Case {
    const char* how;
    std::string tail;  // the last bytes the terminal must see
    bool signalled;
    int code;  // exit code or signal
  };
  const Case cases[] = {
      {"quit", restore, false, 0},
      {"exit 3", restore, false, 3},
      // The line discipline adds a CR to the message's CR LF: the modes were back first.
      {"stop 42", restore + "Runtime error 42\r\r\n", false, 42},
      {"SIGTERM", restore, true, SIGTERM},
      {"SIGHUP", restore, true, SIGHUP},
      {"SIGINT", restore, true, SIGINT},
      {"abort", restore, true, SIGABRT},
      {"extra", popFirst, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PtyTerminal terminal(80, 25);
    ASSERT_TRUE(terminal.Started());
    const termios before = terminal.InitialModes();
    ASSERT_NE(before.c_lflag & ICANON, 0u);
    terminal.Send("put 1 1 65 7");
    terminal.Present();
    ASSERT_TRUE(terminal.altScreen);
    const std::string how = c.how;
    if (c.signalled && how != "abort") {
      EXPECT_EQ(terminal.Send("wait"), "waiting");
      terminal.Signal(c.code);
    } else if (how == "extra") {
      EXPECT_EQ(terminal.Send("extra"), "ok");
      EXPECT_EQ(terminal.Send("quit"), "ok");
    } else {
      EXPECT_EQ(terminal.Send(how), "ok");
    }
    const int status = terminal.WaitForExit(c.tail);
    if (c.signalled) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.code) << "status " << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.code) << "status " << status;
    }
    const std::string& raw = terminal.Raw();
    EXPECT_EQ(raw.substr(raw.size() - std::min(raw.size(), c.tail.size())), c.tail);
    EXPECT_FALSE(terminal.altScreen);
    EXPECT_TRUE(terminal.cursorVisible);
    EXPECT_EQ(terminal.mouse, VTERM_PROP_MOUSE_NONE);
    const termios after = terminal.Modes();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
  }
}

}  // namespace

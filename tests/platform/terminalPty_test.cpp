// The terminal display as a user meets it: a helper program draws frames in a
// real pseudo-terminal, and a real terminal emulator engine (libvterm) reads
// every cell back; the terminal must come back after every way out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/terminalSession.h"
#include "support/ptySession.h"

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

// The helper running in a pseudo-terminal of its own, read by the emulator,
// with its command and answer pipes on descriptors 3 and 4.
class PtyTerminal {
 public:
  PtyTerminal(int columns, int rows) {
    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0) return;
    if (pipe2(answers, O_CLOEXEC | O_NONBLOCK) != 0) {
      close(commands[0]);
      close(commands[1]);
      return;
    }
    testing_support::PtySessionOptions options;
    options.argv = {ZERUDARO_PTY_HELPER};
    options.columns = columns;
    options.rows = rows;
    options.descriptors = {{3, commands[0]}, {4, answers[1]}};
    session_ = std::make_unique<testing_support::PtySession>(options);
    close(commands[0]);
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];
  }
  ~PtyTerminal() {
    for (int fd : {commands_, answers_}) {
      if (fd >= 0) close(fd);
    }
  }

  bool Started() const { return session_ && session_->Started() && commands_ >= 0; }

  // Sends one command and gives its answer, reading the terminal meanwhile
  // so that a large frame never blocks the helper.
  std::string Send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      return "write failed";
    std::string answer;
    bool ended = false;
    const bool answered = session_->WaitUntil([&] {
      char c;
      ssize_t n;
      while ((n = read(answers_, &c, 1)) == 1) {
        if (c == '\n') return true;
        answer += c;
      }
      ended = n == 0;  // the helper is gone
      return ended;
    }, testing_support::PtySession::kPatience, answers_);
    if (!answered) return "timeout";
    return ended && answer.empty() ? "no answer" : answer;
  }

  // Presents and gives exactly the bytes the display sent for it.
  std::string Present() {
    const size_t start = Raw().size();
    const std::string answer = Send("present");
    size_t count = 0;
    if (std::sscanf(answer.c_str(), "presented %zu", &count) != 1) return "answer: " + answer;
    session_->WaitUntil([&] { return Raw().size() >= start + count; });
    return Raw().substr(start, count);
  }

  void Resize(int columns, int rows) { session_->Resize(columns, rows); }

  // Waits for the helper to end and reads what it sent last, up to `tail`.
  int WaitForExit(std::string_view tail) {
    const int status = session_->WaitForExit();
    session_->WaitUntil([&] { return Raw().find(tail) != std::string::npos; });
    return status;
  }

  void Signal(int signal) { session_->Signal(signal); }
  char32_t Char(int column, int row) const { return session_->Char(column, row); }
  VTermScreenCell Cell(int column, int row) const { return session_->Cell(column, row); }
  std::u32string RowText(int row) const { return session_->RowText(row); }
  termios Modes() const { return session_->Modes(); }
  // The modes before the helper started.
  const termios& InitialModes() const { return session_->InitialModes(); }
  const std::string& Raw() const { return session_->Raw(); }
  bool AltScreen() const { return session_->altScreen; }
  bool CursorVisible() const { return session_->cursorVisible; }
  int Mouse() const { return session_->mouse; }

 private:
  std::unique_ptr<testing_support::PtySession> session_;
  int commands_ = -1, answers_ = -1;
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
  EXPECT_TRUE(terminal.AltScreen());
  EXPECT_FALSE(terminal.CursorVisible());
  EXPECT_EQ(terminal.Mouse(), VTERM_PROP_MOUSE_CLICK);
  EXPECT_NE(terminal.Raw().find("\x1b[?1006h"), std::string::npos);
  EXPECT_EQ(terminal.Modes().c_lflag & (ICANON | ECHO), 0u);
}

struct Look {
  int foreground = -1;  // palette index, -1 for the terminal's own colour
  int background = -1;
  bool bold = false, underline = false, reverse = false, blink = false, blank = false;
};

using testing_support::PaletteIndex;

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

// The terminal is asked once to grow (it does not, here), then the message
// shows; back at a larger size the screen is drawn in its middle, the mouse
// pointer with it.
TEST(TerminalPtyTest, ResizingTooSmallShowsTheMessageAndALargerTerminalCentres) {
  PtyTerminal terminal(80, 25);
  ASSERT_TRUE(terminal.Started());
  terminal.Send("put 1 25 90 7");
  terminal.Send("put 80 1 65 7");
  terminal.Present();
  terminal.Resize(70, 20);
  EXPECT_NE(terminal.Present().find("\x1b[8;25;80t"), std::string::npos);
  const std::u32string message = U"Please make the terminal at least 80 x 25 (now 70 x 20)";
  EXPECT_EQ(terminal.RowText(1).substr(0, message.size()), message);
  EXPECT_EQ(terminal.RowText(2), std::u32string(70, U' '));
  terminal.Resize(70, 21);
  EXPECT_EQ(terminal.Present().find("\x1b[8;"), std::string::npos) << "asked again";

  terminal.Resize(100, 30);
  terminal.Send("pointer 40 12 0x00FF 0x4000");
  terminal.Present();
  EXPECT_EQ(terminal.RowText(1), std::u32string(100, U' '));
  EXPECT_EQ(terminal.Char(11, 27), U'Z');  // column 1 + 10, row 25 + 2
  EXPECT_EQ(terminal.Char(90, 3), U'A');
  EXPECT_EQ(terminal.RowText(2), std::u32string(100, U' '));
  EXPECT_EQ(testing_support::PaletteIndex(terminal.Cell(50, 14).bg, false), 1);  // the pointer, red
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
    ASSERT_TRUE(terminal.AltScreen());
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
    EXPECT_FALSE(terminal.AltScreen());
    EXPECT_TRUE(terminal.CursorVisible());
    EXPECT_EQ(terminal.Mouse(), VTERM_PROP_MOUSE_NONE);
    const termios after = terminal.Modes();
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
    EXPECT_EQ(after.c_oflag, before.c_oflag);
  }
}

}  // namespace

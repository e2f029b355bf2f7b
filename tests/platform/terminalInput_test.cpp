#include "platform/terminalInput.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "keyEventPrinter.h"
#include "platform/terminalSession.h"

namespace {

using platform::KeyboardBuffer;
using platform::MouseDriver;
using platform::TerminalInput;

// A socket pair stands in for the terminal: the test writes what the
// terminal would send and reads what the input source asked it.
class TerminalInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds_), 0); }
  void TearDown() override {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  void Send(std::string_view bytes) { ASSERT_TRUE(platform::WriteFully(fds_[1], bytes)); }
  std::string Received() {
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = ::recv(fds_[1], buffer, sizeof buffer, MSG_DONTWAIT)) > 0) text.append(buffer, size_t(n));
    return text;
  }
  // All keyboard bytes waiting.
  std::vector<int> Keys() {
    std::vector<int> keys;
    while (keyboard_.Waiting()) keys.push_back(keyboard_.Read());
    return keys;
  }
  int Terminal() const { return fds_[0]; }
  void HangUp() {
    ::close(fds_[1]);
    fds_[1] = -1;
  }

  int fds_[2] = {-1, -1};
  KeyboardBuffer keyboard_;
  MouseDriver mouse_;
};

int MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now() - start).count());
}

TEST_F(TerminalInputTest, BytesInKeysOut) {
  TerminalInput input(Terminal(), {"xterm-256color"});
  EXPECT_FALSE(input.LinuxConsole());
  Send("a\x1b[1;5P\xc3\xa9\x1b[5;5~");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{'a', 0, 94, 130, 0, 132}));
  // Nothing more: a poll with a timeout returns after it.
  const int ms = MillisecondsOf([&] { input.Poll(30, keyboard_, mouse_); });
  EXPECT_TRUE(Keys().empty());
  EXPECT_GE(ms, 25);
}

TEST_F(TerminalInputTest, LoneEscAfterTheTimeoutAndAltWithinIt) {
  TerminalInput input(Terminal(), {"xterm"});
  Send("\x1b");
  input.Poll(0, keyboard_, mouse_);
  EXPECT_TRUE(Keys().empty()) << "a lone Esc waits for the timeout";
  const int ms = MillisecondsOf([&] { input.Poll(1000, keyboard_, mouse_); });
  EXPECT_EQ(Keys(), std::vector<int>{27});
  EXPECT_GE(ms, platform::kEscTimeoutMs - 10);
  EXPECT_LT(ms, 900) << "the Esc came at its timeout, not the poll's";

  // Esc and a key in one write: Alt.
  Send("\x1b" "d");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{0, 32}));

  // Esc, the timeout, then the key: both.
  Send("\x1b");
  input.Poll(200, keyboard_, mouse_);
  Send("d");
  input.Poll(200, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{27, 'd'}));
}

TEST_F(TerminalInputTest, PressAndReleaseReadTogetherAreSeenOneAtATime) {
  TerminalInput input(Terminal(), {"xterm"});
  Send("\x1b[<0;10;5M\x1b[<0;10;5m");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(mouse_.Status().buttons, 1);
  EXPECT_EQ(mouse_.Status().x, 72);
  EXPECT_EQ(mouse_.Status().y, 32);
  input.Poll(0, keyboard_, mouse_);
  EXPECT_EQ(mouse_.Status().buttons, 0);
}

// Where the display put the screen: clicks on a centred screen are cells of
// video memory, and while the size notice shows nothing typed is taken.
TEST_F(TerminalInputTest, PlacementMapsClicksAndDropsInputWhileTheScreenIsUnusable) {
  platform::TerminalPlacement placement{true, 2, 10};
  platform::TerminalInputOptions options{"xterm"};
  options.placement = &placement;
  TerminalInput input(Terminal(), options);
  Send("\x1b[<0;50;14M");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(mouse_.Status().x, 39 * 8);  // column 40
  EXPECT_EQ(mouse_.Status().y, 11 * 8);  // row 12

  placement.usable = false;
  Send("x\x1b[<0;50;14m");
  input.Poll(100, keyboard_, mouse_);
  placement.usable = true;
  input.Poll(0, keyboard_, mouse_);
  EXPECT_TRUE(Keys().empty());
  EXPECT_EQ(mouse_.Status().buttons, 1) << "the release under the notice was taken";
  Send("y");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(Keys(), std::vector<int>{'y'});
}

TEST_F(TerminalInputTest, NegotiatesTheKittyProtocolKeepingKeysTypedMeanwhile) {
  TerminalInput input(Terminal(), {"xterm-kitty"});
  // Already on the way when the query goes out: a key, then both answers.
  Send("x\x1b[?0u\x1b[?62;22c");
  input.Negotiate();
  EXPECT_TRUE(input.KittyKeys());
  EXPECT_EQ(Received(), "\x1b[?1036s\x1b[?1036h\x1b[?u\x1b[c\x1b[>31u");
  EXPECT_EQ(input.RestoreSequence(), "\x1b[<u\x1b[?1036r");
  input.Poll(0, keyboard_, mouse_);
  EXPECT_EQ(Keys(), std::vector<int>{'x'});
  // Under the protocol a Shift pressed alone is seen, and its release.
  Send("\x1b[57441;2u");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(keyboard_.ShiftFlags(), 2);
  Send("\x1b[57441;2:3u");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(keyboard_.ShiftFlags(), 0);
  EXPECT_TRUE(Keys().empty());
  // The Esc key is a sequence of its own: there at once, with nothing to wait for,
  // however long the timeout for a lone Esc byte.
  Send("\x1b[27u");
  input.Poll(0, keyboard_, mouse_);
  EXPECT_EQ(Keys(), std::vector<int>{27});
}

TEST_F(TerminalInputTest, TheEscTimeoutIsTheOneGiven) {
  platform::TerminalInputOptions options{"xterm"};
  options.escTimeoutMs = 400;
  TerminalInput input(Terminal(), options);
  Send("\x1b");
  input.Poll(100, keyboard_, mouse_);
  EXPECT_TRUE(Keys().empty()) << "a lone Esc waits for the whole timeout given";
  // A letter within it makes Alt and the letter.
  Send("d");
  input.Poll(100, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{0, 32}));
}

TEST_F(TerminalInputTest, NoKittyWhenOnlyTheAttributesAnswerOrNothingComes) {
  {
    TerminalInput input(Terminal(), {"xterm"});
    Send("\x1b[?1;2c");
    input.Negotiate();
    EXPECT_FALSE(input.KittyKeys());
    EXPECT_EQ(input.RestoreSequence(), "\x1b[?1036r");
    EXPECT_EQ(Received(), "\x1b[?1036s\x1b[?1036h\x1b[?u\x1b[c");
  }
  {
    TerminalInput input(Terminal(), {"xterm"});
    const int ms = MillisecondsOf([&] { input.Negotiate(); });
    EXPECT_FALSE(input.KittyKeys());
    EXPECT_GE(ms, TerminalInput::kNegotiateTimeoutMs - 10);
    EXPECT_LT(ms, 2 * TerminalInput::kNegotiateTimeoutMs);
    // A late kitty answer changes nothing and types nothing.
    Send("\x1b[?0u\x1b[?62c");
    input.Poll(100, keyboard_, mouse_);
    EXPECT_FALSE(input.KittyKeys());
    EXPECT_TRUE(Keys().empty());
  }
}

TEST_F(TerminalInputTest, QueriesGoToTheWriteDescriptorWhenOneIsGiven) {
  int other[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, other), 0);
  platform::TerminalInputOptions options;
  options.term = "xterm";
  options.writeFd = other[0];
  TerminalInput input(Terminal(), options);
  Send("\x1b[?0u\x1b[?62c");
  input.Negotiate();
  EXPECT_TRUE(input.KittyKeys());
  EXPECT_EQ(Received(), "");
  char buffer[64];
  const ssize_t n = ::recv(other[1], buffer, sizeof buffer, MSG_DONTWAIT);
  EXPECT_EQ(std::string(buffer, n > 0 ? size_t(n) : 0), "\x1b[?1036s\x1b[?1036h\x1b[?u\x1b[c\x1b[>31u");
  ::close(other[0]);
  ::close(other[1]);
}

TEST_F(TerminalInputTest, TheLinuxConsoleIsNotAskedAndUsesItsOwnSequences) {
  TerminalInput input(Terminal(), {"linux"});
  EXPECT_TRUE(input.LinuxConsole());
  EXPECT_FALSE(input.KernelShiftFlags()) << "a socket has no kernel keyboard";
  input.Negotiate();
  EXPECT_EQ(Received(), "");
  EXPECT_EQ(input.RestoreSequence(), "");
  Send("\x1b[[A\x1b[23~");
  input.Poll(500, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{0, 59, 0, 84}));
}

TEST_F(TerminalInputTest, AHungUpTerminalIsExhaustedAfterItsLastKeys) {
  TerminalInput input(Terminal(), {"xterm"});
  Send("q\x1b");
  HangUp();
  input.Poll(500, keyboard_, mouse_);
  for (int i = 0; i < 3 && !input.Exhausted(); ++i) input.Poll(100, keyboard_, mouse_);
  EXPECT_EQ(Keys(), (std::vector<int>{'q', 27}));
  EXPECT_TRUE(input.Exhausted());
}

TEST(KernelShiftFlagsTest, KernelBitsToBiosFlags) {
  struct Case {
    uint8_t kernel, flags;
  };
  const Case cases[] = {
      {0x00, 0}, {0x01, 2}, {0x11, 2}, {0x21, 1}, {0x31, 3}, {0x04, 4}, {0x44, 4}, {0x80, 4},
      {0x08, 8}, {0x02, 8}, {0x29, 9}, {0x0D, 14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ShiftFlagsFromKernel(c.kernel), c.flags) << "kernel state " << int{c.kernel};
  }
}

}  // namespace

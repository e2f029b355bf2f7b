#include "platform/displayChoice.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include "platform/headlessDisplay.h"
#include "platform/terminalDisplay.h"

namespace {

using platform::ChooseDisplay;
using platform::DisplaySettings;

DisplaySettings Settings(std::optional<std::string> headless, std::string noColor, std::string term, int fd) {
  DisplaySettings settings;
  settings.headless = std::move(headless);
  settings.noColor = std::move(noColor);
  settings.term = std::move(term);
  settings.terminalFd = fd;
  return settings;
}

TEST(DisplayChoiceTest, HeadlessWhenSetEvenOnATerminal) {
  const auto choice =
      ChooseDisplay(Settings("", "1", "xterm", 1));
  EXPECT_NE(dynamic_cast<platform::HeadlessDisplay*>(choice.display.get()), nullptr);
  EXPECT_EQ(choice.session, nullptr);
  EXPECT_EQ(choice.videoMode, 7);
  EXPECT_EQ(
      ChooseDisplay(Settings("", "", "", 1)).videoMode,
      3);
}

TEST(DisplayChoiceTest, NoDisplayWithoutATerminal) {
  const int fd = memfd_create("not a terminal", 0);
  const auto choice = ChooseDisplay(
      Settings(std::nullopt, "", "xterm", fd));
  EXPECT_EQ(choice.display, nullptr);
  EXPECT_EQ(choice.session, nullptr);
  close(fd);
}

TEST(DisplayChoiceTest, TerminalOwnedForTheChoicesLifetime) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  {
    const auto choice = ChooseDisplay(
        Settings(std::nullopt, "", "vt100", slave));
    EXPECT_NE(dynamic_cast<platform::TerminalDisplay*>(choice.display.get()), nullptr);
    ASSERT_NE(choice.session, nullptr);
    EXPECT_TRUE(choice.session->Active());
    EXPECT_EQ(choice.videoMode, 7);
    termios modes{};
    tcgetattr(slave, &modes);
    EXPECT_EQ(modes.c_lflag & ICANON, 0u);
  }
  termios modes{};
  tcgetattr(slave, &modes);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);  // put back when the choice went
  close(master);
  close(slave);
}

}  // namespace

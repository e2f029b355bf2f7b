// The root program gives the terminal back when the input system cannot:
// the input system killed in the start menu, vaduvoz ends and the terminal
// is in its line modes, on the main screen, with the cursor shown and mouse
// reporting off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/ptySession.h"
#include "support/temporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PtySession;
using testing_support::PtySessionOptions;

// The processes `pid` started (Linux keeps them per thread).
pid_t OnlyChildOf(pid_t pid) {
  std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  pid_t child = 0;
  children >> child;
  return child;
}

TEST(RootTerminalTest, KilledInputSystemLeavesTheTerminalAsItWas) {
  const char* build = std::getenv("ZERUDARO_BUILD");
  ASSERT_NE(build, nullptr) << "ZERUDARO_BUILD names the build folder";
  testing_support::TemporaryDirectory folder{"zerudaro-e2e"};
  for (const auto& entry : fs::directory_iterator(fs::path(build) / "examples"))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / entry.path().filename().string());

  for (const int signal : {SIGKILL, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    PtySessionOptions options;
    options.argv = {std::string(build) + "/bin/vaduvoz", "LOADS"};
    options.directory = folder.Path();
    options.environment = {{"QEL_DRIVES", "C=" + folder.Path()}, {"QEL", "C:\\"},        {"TERM", "xterm-256color"},
                           {"QEL_HEADLESS", ""},                 {"QEL_KEYS", ""},       {"QEL_KEYS_FILE", ""},
                           {"QEL_ROOT_MEMORY", ""},              {"QEL_INPUT_SYSTEM", ""}, {"QEL_BELL", "0"}};
    PtySession s(options);
    ASSERT_TRUE(s.Started());
    ASSERT_TRUE(s.WaitForText(U"F10 - start a new file")) << s.ScreenText();
    ASSERT_TRUE(s.altScreen);
    ASSERT_EQ(s.Modes().c_lflag & (ICANON | ECHO), 0u);
    const pid_t inputSystem = OnlyChildOf(s.Pid());
    ASSERT_GT(inputSystem, 0);
    kill(inputSystem, signal);

    const int status = s.WaitForExit();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_FALSE(s.altScreen);
    EXPECT_TRUE(s.cursorVisible);
    EXPECT_EQ(s.mouse, VTERM_PROP_MOUSE_NONE);
    const termios now = s.Modes(), before = s.InitialModes();
    EXPECT_EQ(now.c_lflag, before.c_lflag);
    EXPECT_EQ(now.c_iflag, before.c_iflag);
    EXPECT_EQ(now.c_oflag, before.c_oflag);
  }
}

}  // namespace

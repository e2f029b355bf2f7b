// The system in a window end to end: the root program started with
// --window on a copy of the sample folder under Xvfb, keys from xdotool, the
// screen read back from the window's dots through the font table: the start
// menu, F10 for a new file, a name typed, the shift display under lone Alt,
// Ctrl and Shift, F10 to save and run democalc, and the clean end after it;
// and one window for a whole session, a program's run and the start after
// it included.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "windowScreen.h"
#include "xvfbServer.h"

namespace {

namespace fs = std::filesystem;
using window_test::Shell;

using window_test::CommandOutput;

class WindowLoadsSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window_test::Installed("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    const char* build = std::getenv("ZERUDARO_BUILD");
    ASSERT_NE(build, nullptr);
    build_ = build;
    xvfb_ = window_test::XvfbServer::Start(1600, 1000);
    if (!xvfb_) GTEST_SKIP() << "Xvfb is not installed or does not start";
    folder_ = fs::path(::testing::TempDir()) / ("window-loads-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto& entry : fs::directory_iterator(build_ / "examples"))
      if (entry.is_regular_file() && entry.path().extension() != ".cmake")
        fs::copy_file(entry.path(), folder_ / entry.path().filename());
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    xvfb_.reset();
    fs::remove_all(folder_);
  }

  void StartRoot(const char* dataFile = nullptr) {
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder_.c_str()) != 0) _exit(126);
      setenv("QEL_DRIVES", ("C=" + folder_.string()).c_str(), 1);
      setenv("QEL", "C:\\", 1);
      setenv("QEL_CLOCK", "2026-05-04 09:07:05", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      for (const char* name : {"QEL_HEADLESS", "QEL_KEYS", "QEL_KEYS_FILE", "QEL_ROOT_MEMORY", "QEL_DISPLAY", "NO_COLOR"})
        unsetenv(name);
      const std::string out = (folder_ / "root.out").string();
      if (!freopen(out.c_str(), "w", stdout) || !freopen(out.c_str(), "a", stderr)) _exit(126);
      const std::string vaduvoz = (build_ / "bin" / "vaduvoz").string();
      execl(vaduvoz.c_str(), vaduvoz.c_str(), "--window", "LOADS", dataFile, static_cast<char*>(nullptr));
      _exit(127);
    }
    ASSERT_GT(pid_, 0);
  }

  // The newest window of the input system, focused; false when none came.
  bool FindWindow() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      if (const std::vector<std::string> ids = WindowIds(); !ids.empty()) {
        window_ = ids.back();
        return Shell("xdotool windowfocus --sync " + window_ + " 2>/dev/null") == 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // The input system's windows on the display.
  std::vector<std::string> WindowIds() {
    std::istringstream text(CommandOutput("xdotool search --name '^zerudaro$' 2>/dev/null"));
    std::vector<std::string> ids;
    for (std::string id; text >> id;) ids.push_back(id);
    return ids;
  }

  // The screen as the window shows it now.
  std::string Screen(int row = 0) { return window_test::ScreenOfWindow(window_, row); }
  bool WaitFor(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  bool WaitForText(const std::string& text) {
    return WaitFor([&] { return Screen().find(text) != std::string::npos; });
  }
  void Keys(const std::string& keys) { ASSERT_EQ(Shell("xdotool key --delay 40 " + keys), 0) << keys; }
  // What the root wrote to its terminal, once it has ended cleanly.
  std::string OutputOnceTheRootEnds() {
    int status = 0;
    if (!WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) {
      ADD_FAILURE() << "the root did not end\n" << Screen();
      return {};
    }
    pid_ = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream out(folder_ / "root.out");
    std::stringstream text;
    text << out.rdbuf();
    return text.str();
  }

  fs::path build_;
  fs::path folder_;
  std::unique_ptr<window_test::XvfbServer> xvfb_;
  pid_t pid_ = -1;
  std::string window_;
};

TEST_F(WindowLoadsSessionTest, NewFileRunAndBack) {
  StartRoot();
  ASSERT_TRUE(FindWindow()) << "no window";
  ASSERT_TRUE(WaitForText("F10 - start a new file")) << Screen();

  Keys("F10");
  ASSERT_TRUE(WaitForText("Screen:   1 of")) << Screen();
  ASSERT_TRUE(WaitForText("Input data file :\x10" "C:\\LOADS1")) << Screen();
  Keys("alt+F2 w i n j o b Return");
  ASSERT_TRUE(WaitForText("Input data file : C:\\WINJOB")) << Screen();

  // Alt, Ctrl and Shift alone show their legends and the date and time on
  // rows 24 and 25, and put the rows back when let go.
  const std::string legend = Screen(24) + Screen(25);
  std::vector<std::string> shown;
  for (const char* key : {"Alt_L", "Control_L", "Shift_L"}) {
    const std::string code = std::to_string(window_test::KeycodeOf(key));
    ASSERT_EQ(Shell("xdotool keydown " + code), 0);
    EXPECT_TRUE(WaitFor([&] { return Screen(24) + Screen(25) != legend; })) << key << "\n" << Screen();
    shown.push_back(Screen(24) + Screen(25));
    ASSERT_EQ(Shell("xdotool keyup " + code), 0);
    EXPECT_TRUE(WaitFor([&] { return Screen(24) + Screen(25) == legend; })) << key << " let go\n" << Screen();
  }
  EXPECT_NE(shown[0], shown[1]) << "the Alt and Ctrl legends";
  EXPECT_NE(shown[2].find("09:07"), std::string::npos) << "the time under Shift: " << shown[2];

  // F10 saves and runs democalc; its clean run ends the system.
  Keys("F10");
  const std::string output = OutputOnceTheRootEnds();
  EXPECT_NE(output.find("NO ERRORS - REPORT IN WINJOB.PRN"), std::string::npos) << output;
  EXPECT_TRUE(fs::exists(folder_ / "WINJOB.LDS"));
  EXPECT_TRUE(fs::exists(folder_ / "WINJOB.PRN"));
}

TEST_F(WindowLoadsSessionTest, SigtermToTheRootEndsTheSessionAndItsWindow) {
  StartRoot();
  ASSERT_TRUE(FindWindow()) << "no window";
  ASSERT_TRUE(WaitForText("F10 - start a new file")) << Screen();
  // The signal reaches the root's thread that runs the input system, which
  // passes it on; the window's thread then closes the window.
  ASSERT_EQ(kill(pid_, SIGTERM), 0);
  int status = 0;
  ASSERT_TRUE(WaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; })) << "the root goes on";
  pid_ = -1;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_TRUE(WindowIds().empty());
}

TEST_F(WindowLoadsSessionTest, OneWindowForTheWholeSessionShowsTheProgramsOutputWhileItRunsAndAtThePause) {
  // A calculation program that reports on the console, waits for the test
  // to have seen that while it runs, and fails.
  {
    std::ofstream script(folder_ / "democalc", std::ios::trunc);
    script << "#!/bin/sh\necho 'CASE 1  OFFICE WING'\necho 'ERROR: WALL AREA BELOW ZERO' >&2\n"
              "while [ ! -e seen ]; do sleep 0.05; done\nexit 1\n";
  }
  fs::permissions(folder_ / "democalc", fs::perms::owner_all);
  StartRoot("LOADS1");
  ASSERT_TRUE(FindWindow()) << "no window";
  const std::string first = window_;
  ASSERT_TRUE(WaitForText("Input data file :\x10" "C:\\LOADS1")) << Screen();
  ASSERT_EQ(Shell("xdotool windowmove --sync " + window_ + " 40 30 windowsize --sync " + window_ + " 1400 900"), 0);
  ASSERT_TRUE(WaitForText("Input data file :\x10" "C:\\LOADS1")) << Screen();
  Keys("F10");
  // The program's output in the same window while it runs; closing the
  // window meanwhile is not taken (the program reads the terminal).
  ASSERT_TRUE(WaitForText("ERROR: WALL AREA BELOW ZERO")) << Screen();
  EXPECT_NE(Screen().find("CASE 1  OFFICE WING"), std::string::npos) << Screen();
  EXPECT_EQ(WindowIds(), std::vector<std::string>{first});
  ASSERT_TRUE(window_test::AskToClose(std::stoul(window_)));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // taken in while the program runs
  std::ofstream(folder_ / "seen") << "";

  // The input system back in that window, with the output above the pause.
  ASSERT_TRUE(WaitFor([&] { return Screen(25).find("Strike any key to continue...") != std::string::npos; }))
      << Screen();
  const std::string paused = Screen();
  EXPECT_NE(paused.find("CASE 1  OFFICE WING"), std::string::npos) << paused;
  EXPECT_NE(paused.find("ERROR: WALL AREA BELOW ZERO"), std::string::npos) << paused;
  EXPECT_EQ(WindowIds(), std::vector<std::string>{first}) << "a second window";
  const std::string geometry = CommandOutput("xdotool getwindowgeometry " + window_);
  EXPECT_NE(geometry.find("Position: 40,30"), std::string::npos) << geometry;
  EXPECT_NE(geometry.find("Geometry: 1400x900"), std::string::npos) << geometry;
  // Keys reach the second start: one goes on to the editing screen, the output gone.
  Keys("space");
  ASSERT_TRUE(WaitForText("Screen:   1 of")) << Screen();
  EXPECT_EQ(Screen().find("OFFICE WING"), std::string::npos) << Screen();
  // One close inside a dialogue leaves it and asks; no, and the editor goes on.
  Keys("F9");
  ASSERT_TRUE(WaitForText("SELECT PRINT OPTIONS")) << Screen();
  ASSERT_TRUE(window_test::AskToClose(std::stoul(window_)));
  ASSERT_TRUE(WaitForText("Exit the Program")) << Screen();
  EXPECT_EQ(Screen().find("SELECT PRINT OPTIONS"), std::string::npos) << Screen();
  Keys("n");
  ASSERT_TRUE(WaitFor([&] { return Screen().find("Exit the Program") == std::string::npos; })) << Screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Screen().find("Exit the Program"), std::string::npos) << "asked again\n" << Screen();
  EXPECT_NE(Screen().find("Screen:   1 of"), std::string::npos) << Screen();
  // Closing the window now is the way out: the question first.
  ASSERT_TRUE(window_test::AskToClose(std::stoul(window_)));
  ASSERT_TRUE(WaitForText("Exit the Program")) << Screen();
  EXPECT_EQ(WindowIds(), std::vector<std::string>{first});
  // Nothing changed since the save before the run: yes ends the session.
  Keys("y");
  // And the output still reached the terminal the root runs in.
  const std::string output = OutputOnceTheRootEnds();
  EXPECT_NE(output.find("ERROR: WALL AREA BELOW ZERO"), std::string::npos) << output;
}

}  // namespace

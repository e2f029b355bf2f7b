// The root program end to end: vaduvoz starts a stand-in for the input
// system (named in QEL_INPUT_SYSTEM), runs the command it hands back with a
// stand-in calculation program, and starts it again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/temporaryDirectory.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class VaduvozTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programs_ = dir_ + "/programs";
    startDirectory_ = programs_;
    fs::create_directory(programs_);
    // A calculation program without an extension, in mixed case.
    fs::copy_file(STAND_IN_CALC, programs_ + "/DemoCalc");
    settings_ = {{"QEL_INPUT_SYSTEM", STAND_IN_INPUT_SYSTEM}, {"STAND_IN_LOG", dir_ + "/log"}};
  }

  // Starts vaduvoz in the program directory with the settings; gives its pid.
  pid_t Start(const std::vector<std::string>& parameters) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text(*entry);
      // Inherited variables that settings_ also names are dropped, so that the child sees the
      // test's value alone.
      if (!settings_.count(text.substr(0, text.find('=')))) environment.push_back(text);
    }
    for (const auto& [name, value] : settings_) environment.push_back(name + "=" + value);
    std::vector<std::string> arguments = {VADUVOZ_PROGRAM};
    arguments.insert(arguments.end(), parameters.begin(), parameters.end());
    const pid_t pid = fork();
    if (pid == 0) {
      // The pointers go into the strings of arguments and environment, which must not change from
      // here on; execve needs a null pointer at the end of both lists.
      std::vector<char*> argv, envp;
      for (auto& a : arguments) argv.push_back(a.data());
      for (auto& e : environment) envp.push_back(e.data());
      argv.push_back(nullptr);
      envp.push_back(nullptr);
      if (chdir(startDirectory_.c_str()) == 0) execve(argv[0], argv.data(), envp.data());
      // Reached only if chdir or execve failed. _exit leaves the forked copy of the test program
      // without running its exit handlers, and 126 shows up as a wrong exit code.
      _exit(126);
    }
    return pid;
  }
  // Gives the raw status, so that a test can tell death by a signal from an ordinary end.
  int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  int Run(const std::vector<std::string>& parameters) {
    const int status = Wait(Start(parameters));
    EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
    return WEXITSTATUS(status);
  }
  // Reads the file anew on each call, so it can be polled; a log not yet made gives no lines.
  std::vector<std::string> Log() const {
    std::ifstream in(dir_ + "/log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::string MemoryPath() const {
    const auto lines = Log();
    if (lines.empty()) return {};
    const std::string& first = lines.front();
    // The 7 steps over the text memory= to the path, which runs to the next blank.
    const size_t at = first.find("memory=") + 7;
    return first.substr(at, first.find(' ', at) - at);
  }

  testing_support::TemporaryDirectory temporary_{"vaduvoz"};
  const std::string dir_ = temporary_.Path();
  std::string programs_;
  std::string startDirectory_;  // where vaduvoz is started: the programs unless a test says
  std::map<std::string, std::string> settings_;
};

TEST_F(VaduvozTest, RunsTheHandedBackCommandWithItsArgumentAloneAndStartsAgain) {
  // A shell would split this and make the file pwned; the program must get it as one argument,
  // hence argc=2 below.
  const std::string argument = "a;b $(touch pwned) |c";
  settings_["STAND_IN_PROGRAM"] = "DEMOCALC.EXE";
  settings_["STAND_IN_ARGUMENT"] = argument;
  settings_["STAND_IN_EXIT"] = "5";
  // The 5 can come only from the second start: the first ends with 0 and the calculation with 3.
  EXPECT_EQ(Run({"PUMP", "case1"}), 5) << "vaduvoz ends with the input system's last exit code";

  const std::vector<std::string> expected = {
      "start memory=" + MemoryPath() + " args=[PUMP][case1] returnCode=0 returnMarker=0 message= flag=0",
      "calc program=" + programs_ + "/DemoCalc argc=2",
      "calc arg=" + argument,
      "calc cwd=" + programs_,
      "start memory=" + MemoryPath() +
          " args=[PUMP][case1] returnCode=3 returnMarker=12345 message=NO ERRORS in 1 argument(s) flag=0",
  };
  EXPECT_EQ(Log(), expected);
  EXPECT_FALSE(fs::exists(programs_ + "/pwned"));
  EXPECT_FALSE(fs::exists(dir_ + "/pwned"));
  // An empty path would let the two checks below pass without testing anything.
  ASSERT_FALSE(MemoryPath().empty());
  EXPECT_FALSE(fs::exists(MemoryPath()));
  EXPECT_FALSE(fs::exists(fs::path(MemoryPath()).parent_path()));
}

TEST_F(VaduvozTest, DosPathsOfTheCommandAreTheHostPathsTheyName) {
  const std::string root = fs::canonical(dir_).string();
  fs::create_directories(dir_ + "/data");
  std::ofstream(dir_ + "/data/pump.dat") << "card\r\n";
  fs::create_directories(dir_ + "/home");
  fs::copy_file(STAND_IN_CALC, dir_ + "/home/scriblet");
  // Makes drive C the temporary directory, so that C:\DATA\PUMP.DAT is data/pump.dat there, found
  // in spite of its case.
  settings_["QEL_DRIVES"] = "C=" + dir_;
  settings_["STAND_IN_PROGRAM_DIRECTORY"] = "C:\\PROGRAMS";
  startDirectory_ = dir_;  // the program directory comes from the RootBlock alone
  struct Case {
    const char* program;
    const char* argument;
    std::string ran, argumentGiven;
  } const cases[] = {
      {"DEMOCALC.EXE", "C:\\DATA\\PUMP.DAT", root + "/programs/DemoCalc", root + "/data/pump.dat"},
      {"DEMOCALC", "..\\DATA\\PUMP.DAT", root + "/programs/DemoCalc", root + "/data/pump.dat"},
      // The editor at its DOS path, on a file yet to be made in the program directory.
      {"C:\\HOME\\SCRIBLET.COM", "NEW.DAT", root + "/home/scriblet", root + "/programs/NEW.DAT"},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ + "/log");
    settings_["STAND_IN_PROGRAM"] = c.program;
    settings_["STAND_IN_ARGUMENT"] = c.argument;
    EXPECT_EQ(Run({}), 0);
    const auto log = Log();
    ASSERT_EQ(log.size(), 5u) << c.program;
    EXPECT_EQ(log[1], "calc program=" + c.ran + " argc=2") << c.program;
    EXPECT_EQ(log[2], "calc arg=" + c.argumentGiven) << c.program;
    EXPECT_EQ(log[3], "calc cwd=" + root + "/programs") << c.program;
    EXPECT_NE(log[4].find(" returnCode=3 "), std::string::npos) << log[4];
  }
}

TEST_F(VaduvozTest, MissingProgramLeavesFileNotFoundAndTheLoopGoesOn) {
  settings_["STAND_IN_PROGRAM"] = "NOSUCH";
  settings_["STAND_IN_ARGUMENT"] = "X.DAT";
  settings_["STAND_IN_COMMANDS"] = "2";
  EXPECT_EQ(Run({}), 0);
  const auto log = Log();
  // Two commands make three starts, and no calculation logs between them.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_NE(log[1].find("returnCode=2 "), std::string::npos) << log[1];
  EXPECT_NE(log[2].find("returnCode=2 "), std::string::npos) << log[2];
  // The input system is told why nothing ran.
  EXPECT_NE(log[1].find("message=NOSUCH NOT FOUND (DOS error 2)"), std::string::npos) << log[1];
}

// No allocator setting of the root's own reaches the input system, nor
// through it the programs it starts.
TEST_F(VaduvozTest, TheEnvironmentAsTheUserSetItForEveryProgram) {
  settings_["STAND_IN_PROGRAM"] = "DEMOCALC";
  settings_["STAND_IN_ARGUMENT"] = "X.DAT";
  settings_["STAND_IN_SHOW"] = "GLIBC_TUNABLES";
  settings_["GLIBC_TUNABLES"] = "glibc.malloc.arena_max=2";
  EXPECT_EQ(Run({}), 0);
  const auto log = Log();
  ASSERT_EQ(log.size(), 8u) << ::testing::PrintToString(log);
  EXPECT_EQ(log[1], "input GLIBC_TUNABLES=glibc.malloc.arena_max=2");
  EXPECT_EQ(log[5], "calc GLIBC_TUNABLES=glibc.malloc.arena_max=2");
  EXPECT_EQ(log[7], log[1]) << "and the same again on the next start";
}

TEST_F(VaduvozTest, NoCommandEndsAtOnceWithTheExitCode) {
  settings_["STAND_IN_COMMANDS"] = "0";
  settings_["STAND_IN_EXIT"] = "9";
  EXPECT_EQ(Run({"ONE", "TWO", "THREE", "FOUR"}), 9);
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("args=[ONE][TWO][THREE] "), std::string::npos) << "further parameters are dropped: " << log[0];
  EXPECT_FALSE(fs::exists(MemoryPath()));
}

TEST_F(VaduvozTest, TerminationIsPassedToTheChildAndTheMemoryRemoved) {
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM}) {
    fs::remove(dir_ + "/log");
    settings_["STAND_IN_WAIT"] = "1";
    const pid_t root = Start({});
    for (int i = 0; i < 500 && Log().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Log().size(), 2u) << "the stand-in did not start";
    const std::string memory = MemoryPath();
    // Must hold while the child runs, or the checks at the end would prove nothing.
    EXPECT_TRUE(fs::exists(memory));
    kill(root, signalNumber);
    const int status = Wait(root);
    // The program must itself die by the signal, not end with an exit code, so that its parent
    // sees the cause.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << strsignal(signalNumber) << " " << status;
    const auto log = Log();
    ASSERT_EQ(log.size(), 3u) << strsignal(signalNumber);
    EXPECT_EQ(log[2], "signal " + std::to_string(signalNumber));
    EXPECT_FALSE(fs::exists(memory)) << strsignal(signalNumber);
    EXPECT_FALSE(fs::exists(fs::path(memory).parent_path()));
  }
}

TEST_F(VaduvozTest, TheInputSystemEndsWhenTheRootIsKilled) {
  settings_["STAND_IN_WAIT"] = "1";
  const pid_t root = Start({});
  for (int i = 0; i < 500 && Log().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(Log().size(), 2u) << "the stand-in did not start";
  const std::string waiting = Log()[1];
  const pid_t child = std::stoi(waiting.substr(waiting.find("pid=") + 4));
  kill(root, SIGKILL);
  Wait(root);
  for (int i = 0; i < 500 && Log().size() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const auto log = Log();
  if (log.size() < 3) kill(child, SIGKILL);  // not left behind by a failure
  ASSERT_EQ(log.size(), 3u) << "the input system outlived its root";
  EXPECT_EQ(log[2], "signal " + std::to_string(SIGTERM));
}

}  // namespace

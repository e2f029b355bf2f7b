// What every program answers before anything else: --help with its usage,
// --version with the system's version, both with exit code 0 and whatever
// else is on the command line; and the input system started without the
// root says how to start it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Answer {
  int exitCode = -1;
  std::string output;
};

Answer RunCommand(const std::string& command) {
  Answer answer;
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return answer;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) answer.output.append(chunk, n);
  const int status = pclose(pipe);
  answer.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return answer;
}

TEST(ProgramManners, HelpAndVersionComeFirstWithExitCodeZero) {
  const std::string bin = ZERUDARO_BIN_DIR;
  struct Program {
    const char* name;
    std::string path;
    const char* usage;  // the first line of --help begins so
  };
  const Program programs[] = {
      {"zerudaro", bin + "/zerudaro", "usage: zerudaro [PROGRAM [DATAFILE [DATADIR]]]"},
      {"vaduvoz", bin + "/vaduvoz", "usage: vaduvoz [PROGRAM [DATAFILE [DATADIR]]]"},
      {"inpc", INPC_PROGRAM, "usage:"},
      {"democalc", std::string(ZERUDARO_EXAMPLES_DIR) + "/democalc", "usage: democalc DATAFILE"},
  };
  // No terminal, no root memory, odd arguments: none of it may matter.
  const std::string environment = "env -u QEL_ROOT_MEMORY -u QEL_HEADLESS ";
  for (const auto& p : programs) {
    for (const std::string arguments : {"--help", "--version", "LOADS --help", "compile --version"}) {
      SCOPED_TRACE(std::string(p.name) + " " + arguments);
      const Answer a = RunCommand(environment + "'" + p.path + "' " + arguments + " </dev/null");
      EXPECT_EQ(a.exitCode, 0) << a.output;
      if (arguments.find("--help") != std::string::npos) {
        EXPECT_EQ(a.output.rfind(p.usage, 0), 0u) << a.output;
      } else {
        EXPECT_EQ(a.output, std::string(p.name) + " 10.03\n");
      }
    }
  }
}

TEST(ProgramManners, InputSystemWithoutTheRootSaysToStartItThroughTheRoot) {
  const Answer a = RunCommand("env -u QEL_ROOT_MEMORY QEL_HEADLESS=1 QEL_KEYS= '" + std::string(ZERUDARO_BIN_DIR) +
                       "/zerudaro' LOADS </dev/null");
  EXPECT_EQ(a.exitCode, 1);
  EXPECT_NE(a.output.find("Input system must use VADUVOZ.COM.  Program aborted\n"), std::string::npos) << a.output;
  EXPECT_NE(a.output.find("Start it through the root program: vaduvoz"), std::string::npos) << a.output;
}

}  // namespace

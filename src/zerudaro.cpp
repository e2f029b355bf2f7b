// The input system: one start, from the machine's set-up to the hand-back.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "control/mainProgram.h"
#include "control/program.h"
#include "platform/hostMachine.h"
#include "platform/programManners.h"
#include "platform/stop.h"

namespace {

constexpr const char* kUsage = R"(usage: zerudaro [PROGRAM [DATAFILE [DATADIR]]]
       zerudaro --help | --version

The input system of a family of calculation programs: it builds its screens
from the program's description PROGRAM.INP, checks every value, writes the
input data file and hands the calculation program to the root to run. It is
started by the root program, never alone:

  vaduvoz [PROGRAM [DATAFILE [DATADIR]]]

Without a PROGRAM it lists the descriptions in the current directory.
Settings (QEL, QEL_DRIVES, QEL_HEAP, NO_COLOR, ...) are in the README and in
zerudaro(1).
)";

}  // namespace

int main(int argc, char** argv) {
  // Comes before StartHostRun, so a help or version request ends the process without starting a
  // machine.
  if (const auto answered = platform::AnswerHelpOrVersion(argc, argv, "zerudaro", kUsage)) return *answered;
  platform::HostRunResult started = platform::StartHostRun();
  if (!started) {
    std::fprintf(stderr, "zerudaro: %s\n", started.Error().message.c_str());
    return 1;
  }
  std::unique_ptr<platform::HostRun> run = std::move(started).Value();
  int exitCode = 0;
  // Lives outside the block below because it is printed after both the program and the run are
  // gone.
  std::string farewell;
  {
    // The program is built over run->machine, so the block destroys it before the run is released.
    // The command name argv[0] is left out of its parameters.
    control::Program program(run->machine, std::vector<std::string>(argv + 1, argv + argc));
    exitCode = control::RunProgram(program);
    farewell = std::move(program.farewell);
  }
  // Needs the run, so it has to come before the reset.
  platform::SaveKeyScriptProgress(*run);
  run.reset();  // the terminal is given back here
  // Written earlier, the text would go out while the run still holds the terminal.
  if (!farewell.empty()) std::fputs(farewell.c_str(), stdout);
  platform::Terminate(exitCode);
}

// The input system: one start, from the machine's set-up to the hand-back.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "control/mainProgram.h"
#include "control/program.h"
#include "platform/hostMachine.h"
#include "platform/stop.h"

int main(int argc, char** argv) {
  platform::HostRunResult started = platform::StartHostRun();
  if (!started) {
    std::fprintf(stderr, "zerudaro: %s\n", started.Error().message.c_str());
    return 1;
  }
  std::unique_ptr<platform::HostRun> run = std::move(started).Value();
  int exitCode = 0;
  std::string farewell;
  {
    control::Program program(run->machine, std::vector<std::string>(argv + 1, argv + argc));
    exitCode = control::RunProgram(program);
    farewell = std::move(program.farewell);
  }
  platform::SaveKeyScriptProgress(*run);
  run.reset();  // the terminal is given back here
  if (!farewell.empty()) std::fputs(farewell.c_str(), stdout);
  platform::Terminate(exitCode);
}

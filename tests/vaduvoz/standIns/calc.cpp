// Stands in for a calculation program in the root program's tests: logs its
// arguments and working directory, leaves a message in the RootBlock and ends
// with STAND_IN_CALC_EXIT (default 3). With STAND_IN_SHOW it logs that
// variable's value too.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "zerudaro/calcRoot.h"

int main(int argc, char** argv) {
  const char* logPath = std::getenv("STAND_IN_LOG");
  std::ofstream log(logPath ? logPath : "", std::ios::app);
  log << "calc program=" << argv[0] << " argc=" << argc << std::endl;
  for (int i = 1; i < argc; ++i) log << "calc arg=" << argv[i] << std::endl;
  log << "calc cwd=" << std::filesystem::current_path().string() << std::endl;
  if (const char* shown = std::getenv("STAND_IN_SHOW")) {
    const char* value = std::getenv(shown);
    log << "calc " << shown << "=" << (value ? value : "(unset)") << std::endl;
  }
  zerudaro::CalcRoot root = zerudaro::CalcRoot::Attach();
  root.SetMessage("NO ERRORS in " + std::to_string(argc - 1) + " argument(s)");
  const char* exitCode = std::getenv("STAND_IN_CALC_EXIT");
  return exitCode ? std::atoi(exitCode) : 3;
}

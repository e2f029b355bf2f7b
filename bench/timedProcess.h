// A whole process timed as a user waits for it, for the benchmarks that set
// our programs against cat, cp and the like.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ProcessSetup {
  std::string directory;                 // where it runs; empty: here
  std::vector<std::string> environment;  // empty: this process's own
  std::string output;                    // a file for its standard output; empty: thrown away
};

struct ProcessRun {
  double seconds = 0;
  int exitCode = -1;         // -1 when it could not start or did not exit
  double peakMegabytes = 0;  // the process and the children it waited for
};

// Runs arguments[0] (a path) with the arguments, its input and error output
// on /dev/null, and waits for it.
ProcessRun RunProcess(const std::vector<std::string>& arguments, const ProcessSetup& setup = {});

}  // namespace bench

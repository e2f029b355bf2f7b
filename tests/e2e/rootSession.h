// The root program started in a pseudo-terminal as a person starts it: on a
// sample folder mapped as drive C, with an xterm's TERM and none of the test
// settings (headless, key scripts, a root memory of the test's own).
#pragma once

#include <cstdlib>
#include <string>

#include "support/ptySession.h"

namespace e2e {

inline std::string BuildDir() {
  const char* build = std::getenv("ZERUDARO_BUILD");
  return build ? build : "";
}

inline testing_support::PtySessionOptions RootSessionOptions(const std::string& folder) {
  testing_support::PtySessionOptions options;
  options.argv = {BuildDir() + "/bin/vaduvoz"};
  options.directory = folder;
  options.environment = {{"QEL_DRIVES", "C=" + folder},
                         {"QEL", "C:\\"},
                         {"TERM", "xterm-256color"},
                         {"NO_COLOR", ""},
                         {"QEL_HEADLESS", ""},
                         {"QEL_KEYS", ""},
                         {"QEL_KEYS_FILE", ""},
                         {"QEL_ROOT_MEMORY", ""},
                         {"QEL_INPUT_SYSTEM", ""},
                         {"QEL_BELL", "0"}};
  return options;
}

}  // namespace e2e

/*
 * Looks through the arguments from the left and answers the first --help or --version, passing
 * over others before it.
 */
#include "programManners.h"

#include <cstdio>
#include <string>

namespace platform {

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::string_view program, std::string_view usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fwrite(usage.data(), 1, usage.size(), stdout);
    } else if (arg == "--version") {
      std::printf("%.*s %.*s\n", static_cast<int>(program.size()), program.data(),
                  static_cast<int>(kSystemVersion.size()), kSystemVersion.data());
    } else {
      continue;
    }
    // Output is buffered, so a failed write may show only here; it gives exit code 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace platform

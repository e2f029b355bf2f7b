// What every program of the system answers before it does anything else:
// --help with its usage text and --version with the system's version, both
// on the standard output with exit code 0.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

inline constexpr std::string_view kSystemVersion = "10.03";

// When an argument is --help or --version, prints the answer and gives the
// exit code 0; otherwise nothing, and the program goes on.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::string_view program, std::string_view usage);

}  // namespace platform

// A Windows command line from separate words, quoted so that the C run time
// of the program started (CommandLineToArgvW's rules) gives each word back as
// one argument, whatever blanks, quotes and backslashes it holds. No shell
// reads it, so nothing else needs escaping.
#pragma once

#include <string>
#include <vector>

namespace platform {

std::string QuotedCommandLine(const std::vector<std::string>& words);

}  // namespace platform

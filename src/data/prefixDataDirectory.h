// Bare data file names are taken relative to the default data directory.
#pragma once

#include <string_view>

#include "text/countedString.h"

namespace data {

// A path holding "\" or ":" stays as it is; a bare name becomes `directory`
// (its trailing backslashes removed), "\", then the name.
text::Text PrefixDataDirectory(std::string_view path, std::string_view directory);

}  // namespace data

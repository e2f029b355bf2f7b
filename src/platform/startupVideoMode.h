// The video mode found at start-up: 3 (colour) on a terminal with colours,
// 7 (the monochrome adapter) on one without, or when the user asks for no
// colour through the common NO_COLOR convention.
#pragma once

#include <string_view>

namespace platform {

// The values of NO_COLOR and TERM; an unset variable is passed as empty.
int StartupVideoMode(std::string_view noColor, std::string_view term) noexcept;

}  // namespace platform

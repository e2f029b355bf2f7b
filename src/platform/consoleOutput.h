// The host's one primitive under the stops: bytes straight to the console's
// standard output, past any stream buffer, safe after the terminal is restored.
#pragma once

#include <string_view>

namespace platform {

void WriteToConsole(std::string_view bytes) noexcept;

}  // namespace platform

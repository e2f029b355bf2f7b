// Colour or monochrome at start-up, from the environment.
#include "startupVideoMode.h"

#include <array>

namespace platform {

int StartupVideoMode(std::string_view noColor, std::string_view term) noexcept {
  // NO_COLOR counts when it is set to anything but the empty string.
  if (!noColor.empty()) return 7;
  // Terminals known to have no colour; anything else is taken to have the
  // eight colours and their bright forms (every emulator in use has them).
  constexpr std::array<std::string_view, 8> kMonochrome = {"",      "dumb",  "vt52",  "vt100",
                                                           "vt102", "vt220", "vt320", "vt420"};
  for (std::string_view mono : kMonochrome) {
    if (term == mono) return 7;
  }
  return 3;
}

}  // namespace platform

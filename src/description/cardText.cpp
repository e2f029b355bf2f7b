#include "cardText.h"

namespace description {

std::optional<size_t> CardBreakingAt(std::string_view text) noexcept {
  // Compared one by one: find_first_of searches the set for every character,
  // and the load looks at every default and choice code.
  for (size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '/': case '\r': case '\n': case '\x1A': return i;
      default: break;
    }
  }
  return std::nullopt;
}

std::string CardBreakingName(char c) {
  switch (c) {
    case '/': return "\"/\"";
    case '\r': return "a carriage return";
    case '\n': return "a line feed";
    case '\x1A': return "the end-of-file byte 0x1A";
    default: return std::string(1, c);
  }
}

}  // namespace description

// The characters no value of a data file may hold, whatever its source (a
// typed value, a default, a choice code, a member name): "/" separates the
// values of a card, CR and LF end its line, and 0x1A ends the file for its
// reader, so a value holding one would shift or cut off the values after it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace description {

// Where the first such character is, if any. Inline: the load looks at
// every default and choice code, and an optional returned from a call is
// put together in memory and read back whole, which stalls on each one.
inline std::optional<size_t> CardBreakingAt(std::string_view text) noexcept {
  // Compared one by one: find_first_of searches the set for every character.
  for (size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '/': case '\r': case '\n': case '\x1A': return i;
      default: break;
    }
  }
  return std::nullopt;
}
inline bool BreaksCard(std::string_view text) noexcept { return CardBreakingAt(text).has_value(); }

// The character in words, for messages: "\"/\"", "a carriage return", ...
std::string CardBreakingName(char c);

}  // namespace description

// Packed blanks of the description format: a character followed by a blank
// is stored as one byte with the top bit set. The last stored character is
// never unpacked, so a text can only end in a high character.
#pragma once

#include <optional>
#include <string_view>

#include "text/countedString.h"

namespace description {

// The longest text a stored one expands to.
inline constexpr size_t kExpandedCapacity = text::Text::kCapacity;
// Unpacks `stored` (at most 255 characters) into `out`, which has room for
// kExpandedCapacity, and gives the length; a character pushed beyond 255 is lost.
size_t ExpandPackedBlanksInto(std::string_view stored, char* out);
// Whether unpacking changes the text: a character of 128 or more before the last.
bool HasPackedBlanks(std::string_view stored) noexcept;
// Unpacks in place.
void ExpandPackedBlanks(text::Text& text);
text::Text ExpandedText(std::string_view stored);
// Expanded into a text of capacity N, cut there.
template <size_t N>
text::CountedString<N> ExpandedAs(std::string_view stored) {
  char expanded[kExpandedCapacity];
  return text::CountedString<N>(std::string_view(expanded, ExpandPackedBlanksInto(stored, expanded)));
}

// The stored form of a text as it shows: with pack, every character below
// 128 followed by a blank becomes one byte (except where that byte would be
// the last stored one, which is never unpacked); without, the text as it
// stands. Nothing when no stored form gives the text back: a character of
// 128 or more anywhere but at the end.
std::optional<text::Text> StoreText(std::string_view text, bool pack);

}  // namespace description

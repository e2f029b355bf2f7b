// Packed blanks of the description format: a character followed by a blank
// is stored as one byte with the top bit set. The last stored character is
// never unpacked, so a text can only end in a high character.
#pragma once

#include <optional>
#include <string_view>

#include "ui/countedString.h"

namespace description {

// Unpacks in place; a character pushed beyond 255 is lost.
void ExpandPackedBlanks(ui::Text& text);
ui::Text ExpandedText(std::string_view stored);
// Expanded into a text of capacity N, cut there.
template <size_t N>
ui::CountedString<N> ExpandedAs(std::string_view stored) {
  return ui::CountedString<N>(ExpandedText(stored).View());
}

// The stored form of a text as it shows: with pack, every character below
// 128 followed by a blank becomes one byte (except where that byte would be
// the last stored one, which is never unpacked); without, the text as it
// stands. Nothing when no stored form gives the text back: a character of
// 128 or more anywhere but at the end.
std::optional<ui::Text> StoreText(std::string_view text, bool pack);

}  // namespace description

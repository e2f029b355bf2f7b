// Puts the display order of the string list in the order of its texts, by
// the diminishing-increment sort the lists have always used: entries with
// equal texts come out in the order this sort gives them, which users see.
#pragma once

#include <string_view>

#include "stringList.h"

namespace text {

// Byte-wise, unsigned; a text that is a prefix of another is smaller.
bool TextGreater(std::string_view a, std::string_view b) noexcept;

// Sorts order[1..count] by the texts of the entries they name.
void SortListOrder(StringList& list);

}  // namespace text

// A page's values as one text: packing the value buffer into a page and
// unpacking a page into it.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/inputData.h"

namespace data {

inline constexpr char kValueSeparator = '/';

// Whether one of the values joined by "/" is longer than a value can be.
// Inline: the load and the save ask it for every card line.
inline bool HasValueTooLong(std::string_view values) noexcept {
  for (size_t at = 0; values.size() > kValueCapacity && at < values.size();) {
    const size_t end = std::min(values.find(kValueSeparator, at), values.size());
    if (end - at > kValueCapacity) return true;
    at = end + 1;
  }
  return false;
}

// Clears all entries, then puts the k-th part of the text between "/" into
// entry k. Parts past the last entry are not kept.
void UnpackPage(const Page& page, ValueBuffer& buffer);
// The values of entries 1 to `count` (the screen's fieldCount), each without
// leading and trailing blanks, joined by "/" up to the last one that is not
// empty, replace the page's text; a page of empty values has no text. Sets
// dataChanged. The buffer itself is left as it was.
void PackPage(InputData& data, int count, Page& page, const ValueBuffer& buffer);
// `to` receives the text of `from` (no text when it has none).
void CopyPageText(InputData& data, const Page& from, Page& to);

}  // namespace data

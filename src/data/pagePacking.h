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

// Each value of a page in turn, as a view of its text (or, on a page that
// keeps its card lines, of those lines: a line's end ends a value, the next
// card's identifier after it is passed over), to take(k, value) for k from 1
// up to `count`. Returns how many were taken. Inline: every check of a page
// walks it.
template <class Take>
size_t ForEachPageValue(const Page& page, size_t count, Take&& take) {
  std::string_view text = page.Lines();
  const char lineEnd = page.KeepsLines() ? '\r' : kValueSeparator;
  for (size_t k = 1; k <= count; ++k) {
    // By hand: a value is shorter than a call to memchr pays for.
    size_t end = 0;
    while (end < text.size() && text[end] != kValueSeparator && text[end] != lineEnd) ++end;
    take(k, text.substr(0, end));
    if (end == text.size()) return k;
    text.remove_prefix((text[end] == kValueSeparator ? end : text.find(kValueSeparator, end)) + 1);
  }
  return count;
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

// A page's values as one text: packing the value buffer into a page and
// unpacking a page into it.
#pragma once

#include "data/inputData.h"

namespace data {

inline constexpr char kValueSeparator = '/';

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

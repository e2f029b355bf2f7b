// A page's values as one text.
#include "data/pagePacking.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace data {

void UnpackPage(const Page& page, ValueBuffer& buffer) {
  // Only the lengths of the entries past the last value are cleared (what
  // lies past a value's length is never read), since every check of a page
  // unpacks it.
  buffer[0].Truncate(0);
  const size_t taken =
      ForEachPageValue(page, buffer.size() - 1, [&](size_t k, std::string_view value) { buffer[k].Assign(value); });
  for (size_t k = taken + 1; k < buffer.size(); ++k) buffer[k].Truncate(0);
}

void PackPage(InputData& data, int count, Page& page, const ValueBuffer& buffer) {
  data.dataChanged = true;
  page.ClearText();
  const size_t last = static_cast<size_t>(std::clamp(count, 0, static_cast<int>(buffer.size()) - 1));
  // Blanks are trimmed before the trailing empty values are dropped, so that
  // a page of blank values has no text at all. The text is not cut at 255
  // characters: a screen whose values together are longer keeps every one.
  std::string text;
  size_t kept = 0;  // up to the last value that is not empty
  for (size_t i = 1; i <= last; ++i) {
    std::string_view value = buffer[i].View();
    const size_t first = value.find_first_not_of(' ');
    value = first == std::string_view::npos ? std::string_view() : value.substr(first, value.find_last_not_of(' ') - first + 1);
    if (i > 1) text += kValueSeparator;
    text += value;
    if (!value.empty()) kept = text.size();
  }
  text.resize(kept);
  page.SetText(text);
}

// A page given itself keeps its text: SetText copies before it lets go.
void CopyPageText(InputData& /*data*/, const Page& from, Page& to) { to.SetText(from.Text()); }

}  // namespace data

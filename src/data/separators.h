// The "/" between a page's values, found eight bytes at a time: the load
// counts them to place a card's values, the save finds where a card's values
// end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace data {

// How many "/" the text holds.
int64_t CountSeparators(std::string_view text) noexcept;
// The n-th "/" (n from 1) at or after `from`: where it stands, or npos and
// how many the text holds there when it has fewer.
struct SeparatorFound {
  size_t at = std::string_view::npos;
  size_t fewer = 0;
};
SeparatorFound NthSeparator(std::string_view text, size_t from, size_t n) noexcept;

}  // namespace data

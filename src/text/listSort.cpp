#include "listSort.h"

#include <cstdlib>
#include <utility>

namespace text {

bool TextGreater(std::string_view a, std::string_view b) noexcept {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x > y;
  }
  return a.size() > b.size();
}

void SortListOrder(StringList& list) {
  const int count = list.Count();
  auto text = [&list](int position) { return list.Entry(std::abs(list.Order(position))); };
  for (int gap = count / 2; gap > 0; gap /= 2) {
    for (int i = gap + 1; i <= count; ++i) {
      for (int j = i - gap; j > 0; j -= gap) {
        if (!TextGreater(text(j), text(j + gap))) break;
        std::swap(list.Order(j), list.Order(j + gap));
      }
    }
  }
}

}  // namespace text

// The one program-wide list of up to 1000 texts behind every choice list.
// Entries are heap texts, added only at the end; ClearList frees them all.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "heapText.h"
#include "platform/heapBudget.h"

namespace text {

class StringList {
 public:
  static constexpr int kMaxEntries = 1000;
  static constexpr size_t kEntryChars = 80;
  static constexpr size_t kMinFreeHeap = 2000;

  int Count() const noexcept { return static_cast<int>(entries_.size()); }
  // Entry i, 1-based.
  std::string_view Entry(int i) const noexcept { return entries_[static_cast<size_t>(i - 1)].View(); }

  // Display order of ChooseFromList: position p (1-based) shows entry
  // |order[p]|; a negative value marks the entry.
  int16_t& Order(int position) noexcept { return order_[static_cast<size_t>(position)]; }
  int16_t Order(int position) const noexcept { return order_[static_cast<size_t>(position)]; }
  void ResetOrder() noexcept {
    for (int p = 1; p <= kMaxEntries; ++p) order_[static_cast<size_t>(p)] = static_cast<int16_t>(p);
  }

 private:
  friend void AddToList(StringList& list, platform::HeapBudget& heap, std::string_view text);
  friend void ClearList(StringList& list);
  std::vector<HeapText> entries_;
  std::array<int16_t, kMaxEntries + 1> order_{};
};

// Keeps the first 80 characters when more than 2000 bytes of heap are free
// and the list has room; otherwise drops the text without a word.
void AddToList(StringList& list, platform::HeapBudget& heap, std::string_view text);
void ClearList(StringList& list);

}  // namespace text

// Where the texts of the pages live: in blocks of 64 KiB that many pages
// share, filled one text after the other, so that a large data file takes a
// few hundred allocations instead of one a page. A block is freed when the
// last text in it goes; a text changed is written anew and its old place
// stays used until then. A text longer than a quarter block gets a block of
// its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/heapBudget.h"

namespace data {

class PageTexts {
 public:
  // A block's header; its bytes follow it.
  struct Block {
    uint32_t users;
    uint32_t used;
    uint32_t capacity;
    char* Chars() noexcept { return reinterpret_cast<char*>(this + 1); }
    const char* Chars() const noexcept { return reinterpret_cast<const char*>(this + 1); }
  };
  static constexpr size_t kBlockBytes = 64 * 1024;

  // The heap that counts the pages and their texts.
  explicit PageTexts(platform::HeapBudget& heap) noexcept : heap_(heap) {}
  PageTexts(const PageTexts&) = delete;
  PageTexts& operator=(const PageTexts&) = delete;
  ~PageTexts();

  platform::HeapBudget& Heap() const noexcept { return heap_; }

  // A copy of the text (not empty) in a block, which counts it, at `offset`
  // from the block's first byte.
  struct Place {
    Block* block = nullptr;
    uint32_t offset = 0;
  };
  Place Store(std::string_view text);
  // The text in the block is no longer used.
  static void Release(Block* block) noexcept;

 private:
  platform::HeapBudget& heap_;
  Block* current_ = nullptr;  // the one filled now; the store counts as a user
};

}  // namespace data

// Where the texts of the pages live: a page read from the data file keeps
// its card lines in the file's block as read, where they are the lines a
// save writes for it; a page given a text of its own (edited, or one whose
// lines differ from the save's) keeps it in storage of its own.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/heapBudget.h"

namespace data {

class PageTexts {
 public:
  // The heap that counts the pages and their texts.
  explicit PageTexts(platform::HeapBudget& heap) noexcept : heap_(heap) {}
  PageTexts(const PageTexts&) = delete;
  PageTexts& operator=(const PageTexts&) = delete;

  platform::HeapBudget& Heap() const noexcept { return heap_; }

  // The data file read whole, which the pages read from it point into; the
  // block before goes, so no page may point into it any more.
  char* TakeFile(std::unique_ptr<char[]> bytes) noexcept {
    block_ = std::move(bytes);
    return block_.get();
  }

 private:
  platform::HeapBudget& heap_;
  std::unique_ptr<char[]> block_;
};

}  // namespace data

// A text kept on the program's heap: exactly length + 1 bytes are counted
// against the heap budget for as long as it lives.
#pragma once

#include <string>
#include <string_view>

#include "countedString.h"
#include "platform/heapBudget.h"

namespace text {

class HeapText {
 public:
  HeapText() = default;
  std::string_view View() const noexcept { return text_; }
  size_t HeapBytes() const noexcept { return block_.Bytes(); }

 private:
  friend HeapText MakeHeapText(platform::HeapBudget& heap, std::string_view text);
  std::string text_;
  platform::HeapBlock block_;
};

// Copies at most 255 characters; out of heap is run-time error 203.
HeapText MakeHeapText(platform::HeapBudget& heap, std::string_view text);
// Frees the text's block (also what destroying it does).
inline void FreeHeapText(HeapText& text) { text = HeapText{}; }

}  // namespace text

#include "heapText.h"

namespace text {

HeapText MakeHeapText(platform::HeapBudget& heap, std::string_view text) {
  const Text counted(text);
  HeapText result;
  result.block_ = platform::HeapBlock(heap, counted.Length() + 1);
  result.text_ = counted.Str();
  return result;
}

}  // namespace text

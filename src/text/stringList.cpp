#include "stringList.h"

namespace text {

void AddToList(StringList& list, platform::HeapBudget& heap, std::string_view text) {
  if (heap.TotalFree() <= StringList::kMinFreeHeap) return;
  // The list has room for exactly 1000; a further text is dropped like one
  // that finds no memory.
  if (list.Count() >= StringList::kMaxEntries) return;
  list.entries_.push_back(MakeHeapText(heap, text.substr(0, StringList::kEntryChars)));
}

void ClearList(StringList& list) { list.entries_.clear(); }

}  // namespace text

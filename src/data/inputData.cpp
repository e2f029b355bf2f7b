// The user's data and the editor's position: lookups by number and the
// low-memory watch.
#include "data/inputData.h"

#include <algorithm>
#include <cstring>

namespace data {

// A large data file holds hundreds of thousands of these.
static_assert(sizeof(Page) <= 32);

void Page::SetText(std::string_view text) {
  if (text.empty()) {
    ClearText();
    return;
  }
  // Copied before the old text goes: it may be the one given.
  auto own = std::make_unique_for_overwrite<char[]>(text.size());
  std::memcpy(own.get(), text.data(), text.size());
  ClearText();
  record_.Grow(text.size());
  own_ = std::move(own);
  text_ = own_.get();
}

void Page::PlaceText(std::string_view inBlock) {
  ClearText();
  if (inBlock.empty()) return;
  record_.Grow(inBlock.size());
  text_ = inBlock.data();
}

void Page::ClearText() noexcept {
  if (TextLength() == 0) return;
  record_.ShrinkTo(kPageRecordBytes);
  own_.reset();
  text_ = nullptr;
}

Alternative* AlternativeAt(InputData& data, int screenNumber, int n) {
  return const_cast<Alternative*>(AlternativeAt(static_cast<const InputData&>(data), screenNumber, n));
}

const Alternative* AlternativeAt(const InputData& data, int screenNumber, int n) {
  if (screenNumber < 1 || static_cast<size_t>(screenNumber) > data.screens.size()) return nullptr;
  const auto& alternatives = ScreenDataOf(data, screenNumber).alternatives;
  if (n < 1 || static_cast<size_t>(n) > alternatives.size()) return nullptr;
  return &alternatives[static_cast<size_t>(n - 1)];
}

Page* PageAt(Alternative& alternative, int n) {
  return const_cast<Page*>(PageAt(static_cast<const Alternative&>(alternative), n));
}

const Page* PageAt(const Alternative& alternative, int n) {
  if (n < 1 || n > alternative.PageCount()) return nullptr;
  return &alternative.pages[static_cast<size_t>(n - 1)];
}

Alternative* ShownAlternative(InputData& data, int screenNumber) {
  return const_cast<Alternative*>(ShownAlternative(static_cast<const InputData&>(data), screenNumber));
}

const Alternative* ShownAlternative(const InputData& data, int screenNumber) {
  if (screenNumber < 1 || static_cast<size_t>(screenNumber) > data.screens.size()) return nullptr;
  const int count = ScreenDataOf(data, screenNumber).AlternativeCount();
  return AlternativeAt(data, screenNumber, std::max(1, std::min(data.currentAlternative, count)));
}

Page* ShownPage(Alternative& alternative) { return PageAt(alternative, alternative.currentPage); }

bool CheckMemory(InputData& data) {
  const size_t free = data.heap.TotalFree();
  data.lowMemory = data.lowMemory ? free < kMemoryRecoveredBytes : free < kLowMemoryBelowBytes;
  return data.lowMemory;
}

}  // namespace data

// The user's data and the editor's position: lookups by number and the
// low-memory watch.
#include "data/inputData.h"

#include <algorithm>

namespace data {

// A large data file holds hundreds of thousands of these.
static_assert(sizeof(Page) <= 24);

// The old text is given back before the new one is stored, so text must not be a view of this
// page's own Text().
void Page::SetText(std::string_view text) {
  ClearText();
  if (text.empty()) return;
  // Counted before any member is set: if this fails, the page stays empty and Drop gives back no
  // text bytes.
  texts_->Heap().Reserve(text.size());
  const PageTexts::Place place = texts_->Store(text);
  block_ = place.block;
  offset_ = place.offset;
  length_ = static_cast<uint32_t>(text.size());
}

void Page::ClearText() noexcept {
  if (block_ == nullptr) return;
  // Must come before length_ is zeroed, as it returns exactly what SetText reserved.
  texts_->Heap().Release(length_);
  PageTexts::Release(block_);
  block_ = nullptr;
  offset_ = 0;
  length_ = 0;
}

void Page::Drop() noexcept {
  // A null texts_ marks a page that was moved from; its bytes now count for the new owner and must
  // not be released twice.
  if (texts_ == nullptr) return;
  ClearText();
  texts_->Heap().Release(kPageRecordBytes);
  texts_ = nullptr;
}


Alternative* AlternativeAt(InputData& data, int screenNumber, int n) {
  return const_cast<Alternative*>(AlternativeAt(static_cast<const InputData&>(data), screenNumber, n));
}

const Alternative* AlternativeAt(const InputData& data, int screenNumber, int n) {
  // Checked first because ScreenDataOf uses at(), which throws on a number outside the list.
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
  // With 3 alternatives, a currentAlternative of 5 gives 3 and 0 gives 1; with none, the 1 is out
  // of range and AlternativeAt returns null.
  return AlternativeAt(data, screenNumber, std::max(1, std::min(data.currentAlternative, count)));
}

Page* ShownPage(Alternative& alternative) { return PageAt(alternative, alternative.currentPage); }

bool CheckMemory(InputData& data) {
  const size_t free = data.heap.TotalFree();
  // Two limits keep the state from flickering: at 13500 bytes free it stays whatever it was.
  data.lowMemory = data.lowMemory ? free < kMemoryRecoveredBytes : free < kLowMemoryBelowBytes;
  return data.lowMemory;
}

}  // namespace data

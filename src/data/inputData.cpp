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

void Page::PlaceLines(const char* at, size_t textLength) {
  ClearText();
  if (textLength == 0) return;
  record_.Grow(textLength);
  text_ = at;
}

std::string_view Page::Lines() const noexcept {
  if (!KeepsLines()) return {text_, TextLength()};
  // Each line break and identifier read as one "/".
  const char* at = text_;
  for (size_t left = TextLength();;) {
    const void* lineEnd = std::memchr(at, '\r', left);
    if (lineEnd == nullptr) return {text_, static_cast<size_t>(at + left - text_)};
    const char* const end = static_cast<const char*>(lineEnd);
    left -= static_cast<size_t>(end - at) + 1;
    at = static_cast<const char*>(std::memchr(end, '/', description::kCardIdCapacity + 3)) + 1;
  }
}

std::string_view Page::Text() const {
  const std::string_view lines = Lines();
  if (lines.size() == TextLength()) return lines;
  auto own = std::make_unique_for_overwrite<char[]>(TextLength());
  char* to = own.get();
  for (std::string_view rest = lines;;) {
    const size_t lineEnd = rest.find('\r');
    to = std::ranges::copy(rest.substr(0, lineEnd), to).out;
    if (lineEnd == std::string_view::npos) break;
    *to++ = '/';
    rest.remove_prefix(rest.find('/', lineEnd) + 1);
  }
  own_ = std::move(own);
  text_ = own_.get();
  return {text_, TextLength()};
}

void Page::ClearText() noexcept {
  if (TextLength() == 0) return;
  record_.ShrinkTo(kPageRecordBytes);
  own_.reset();
  text_ = nullptr;
}

Page* ShownPage(Alternative& alternative) { return PageAt(alternative, alternative.currentPage); }

bool CheckMemory(InputData& data) {
  const size_t free = data.heap.TotalFree();
  // Two limits keep the state from flickering: at 13500 bytes free it stays whatever it was.
  data.lowMemory = data.lowMemory ? free < kMemoryRecoveredBytes : free < kLowMemoryBelowBytes;
  return data.lowMemory;
}

}  // namespace data

#include "videoMemory.h"

namespace platform {

void VideoMemory::SetMode(int mode) noexcept {
  mode_ = mode;
  rows_ = 25;
  Clear();
}

void VideoMemory::SetRows(int rows) noexcept {
  // Rounds down to a supported height: 49 gives 43, and anything below 43 gives 25.
  rows_ = rows >= 50 ? 50 : rows >= 43 ? 43 : 25;
  Clear();
}

void VideoMemory::Clear() noexcept {
  for (size_t i = 0; i < bytes_.size(); i += 2) {
    bytes_[i] = ' ';
    bytes_[i + 1] = kClearAttr;
  }
  cursor_.column = cursor_.row = 1;
  ++layoutGeneration_;
}

uint8_t VideoMemory::CharAt(int column, int row) const noexcept {
  if (!Inside(column, row, rows_)) return 0;
  return bytes_[static_cast<size_t>((row - 1) * kRowBytes + (column - 1) * 2)];
}

uint8_t VideoMemory::AttrAt(int column, int row) const noexcept {
  if (!Inside(column, row, rows_)) return 0;
  return bytes_[static_cast<size_t>((row - 1) * kRowBytes + (column - 1) * 2 + 1)];
}

void VideoMemory::Put(int column, int row, uint8_t character, uint8_t attr) noexcept {
  if (!Inside(column, row, rows_)) return;
  // Column 80 of row 25 is at 24 * 160 + 79 * 2 = 3998.
  const size_t at = static_cast<size_t>((row - 1) * kRowBytes + (column - 1) * 2);
  bytes_[at] = character;
  bytes_[at + 1] = attr;
}

}  // namespace platform

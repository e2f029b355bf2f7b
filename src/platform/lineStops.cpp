#include "lineStops.h"

#include <bit>

namespace platform {

size_t FindLineStop(const char* bytes, size_t size) noexcept {
  size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    if (const unsigned mask = LineStopMask16(bytes + i)) return i + static_cast<size_t>(std::countr_zero(mask));
  }
  for (; i < size; ++i) {
    const char c = bytes[i];
    if (c == kLineFeed || c == kCarriageReturn || c == kEndOfTextByte) return i;
  }
  return size;
}

}  // namespace platform

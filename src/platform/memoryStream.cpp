/*
 * Serves a string as a file. Read and Seek share position_, which stays between 0 and the string's
 * size, and writes are refused.
 */
#include "memoryStream.h"

#include <algorithm>
#include <cstring>

namespace platform {

DosResult<size_t> MemoryStream::Read(std::span<uint8_t> destination) {
  const size_t n = std::min(destination.size(), bytes_.size() - position_);
  if (n > 0) std::memcpy(destination.data(), bytes_.data() + position_, n);
  position_ += n;
  return n;
}

DosStatus MemoryStream::Write(std::span<const uint8_t>) { return DosError::kAccessDenied; }

DosResult<uint64_t> MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
  const int64_t base = origin == SeekOrigin::kStart     ? 0
                       : origin == SeekOrigin::kCurrent ? static_cast<int64_t>(position_)
                                                        : static_cast<int64_t>(bytes_.size());
  if (base + offset < 0) return DosError::kInvalidFunction;
  // Clamped so that the subtraction in Read cannot wrap: with 10 bytes, a seek to 15 leaves
  // position_ at 10 and the next Read gives 0 bytes.
  position_ = std::min(static_cast<size_t>(base + offset), bytes_.size());
  return static_cast<uint64_t>(base + offset);
}

}  // namespace platform

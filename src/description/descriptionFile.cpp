/*
 * Serves a vector of bytes through the seek, read and size calls of a DOS file, with one position
 * that Seek sets and Read moves on.
 */
#include "descriptionFile.h"

#include <algorithm>
#include <limits>

namespace description {

platform::DosStatus MemoryDescriptionFile::Seek(int32_t offset) {
  // DOS lets a file be positioned past its end; reads there give nothing.
  if (offset < 0) return platform::DosError::kInvalidFunction;
  position_ = static_cast<size_t>(offset);
  return platform::DosOk();
}

platform::DosResult<size_t> MemoryDescriptionFile::Read(std::span<uint8_t> destination) {
  // At or past the end this succeeds with 0 bytes, which the reader's block loop takes as the end
  // of the file; the subtraction below then cannot wrap.
  if (position_ >= bytes_.size()) return size_t{0};
  const size_t n = std::min(destination.size(), bytes_.size() - position_);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(position_), n, destination.begin());
  position_ += n;
  return n;
}

platform::DosResult<int32_t> MemoryDescriptionFile::Size() {
  return static_cast<int32_t>(std::min<size_t>(bytes_.size(), std::numeric_limits<int32_t>::max()));
}

}  // namespace description

// The bytes that stop a DOS text line (LF, CR, and Ctrl-Z, which ends the
// text), found sixteen bytes at a time: the text readers look at every byte
// of large files, and a search per kind of stop costs more than the bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

inline constexpr char kLineFeed = '\n';
inline constexpr char kCarriageReturn = '\r';
inline constexpr char kEndOfTextByte = '\x1a';

// The offset of the first LF, CR or Ctrl-Z among the `size` bytes, or size.
size_t FindLineStop(const char* bytes, size_t size) noexcept;

// Bit i set where bytes[i] is LF, CR or Ctrl-Z, for i below 64: all 64
// bytes must be readable.
uint64_t LineStopMask64(const char* bytes) noexcept;

}  // namespace platform

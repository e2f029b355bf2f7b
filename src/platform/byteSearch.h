// Searches for the first of a few bytes, sixteen bytes at a time: the stops
// of a DOS text line (LF, CR, and Ctrl-Z, which ends the text), and any two
// bytes; and counts of bytes, such as the separators between values. The
// text readers, the data files and the printer look at every byte of large
// files, and a search per kind of byte costs more than the bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

inline constexpr char kLineFeed = '\n';
inline constexpr char kCarriageReturn = '\r';
inline constexpr char kEndOfTextByte = '\x1a';

// Bit i set where the i-th of the 16 bytes is LF, CR or Ctrl-Z.
inline unsigned LineStopMask16(const char* bytes) noexcept {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  // LF (0x0A) and Ctrl-Z (0x1A) differ in one bit only: one comparison finds both.
  const __m128i lfOrEnd = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(0x10)), _mm_set1_epi8(kEndOfTextByte));
  const __m128i cr = _mm_cmpeq_epi8(v, _mm_set1_epi8(kCarriageReturn));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(lfOrEnd, cr)));
#else
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) {
    const char c = bytes[i];
    mask |= static_cast<unsigned>(c == kLineFeed || c == kCarriageReturn || c == kEndOfTextByte) << i;
  }
  return mask;
#endif
}

// The same for 64 bytes, all of which must be readable.
inline uint64_t LineStopMask64(const char* bytes) noexcept {
  return uint64_t{LineStopMask16(bytes)} | uint64_t{LineStopMask16(bytes + 16)} << 16 |
         uint64_t{LineStopMask16(bytes + 32)} << 32 | uint64_t{LineStopMask16(bytes + 48)} << 48;
}

// The offset of the first LF, CR or Ctrl-Z among the `size` bytes, or size.
size_t FindLineStop(const char* bytes, size_t size) noexcept;

// How many of the `size` bytes are LF or CR: one more is the most lines they
// can hold.
size_t CountLineEndBytes(const char* bytes, size_t size) noexcept;

// The offset of the first byte that is `a` or `b` among the `size` bytes, or size.
size_t FindEitherByte(const char* bytes, size_t size, char a, char b) noexcept;

// How many of the `size` bytes are `c`.
size_t CountByte(const char* bytes, size_t size, char c) noexcept;

// The offset of the n-th `c` (n from 1) among the `size` bytes, or size;
// `count` is n, or how many there are when fewer.
struct NthByteFound {
  size_t at = 0;
  size_t count = 0;
};
NthByteFound FindNthByte(const char* bytes, size_t size, char c, size_t n) noexcept;

}  // namespace platform

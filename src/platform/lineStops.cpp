#include "lineStops.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr bool IsStop(char c) noexcept { return c == kLineFeed || c == kCarriageReturn || c == kEndOfTextByte; }

#if defined(__SSE2__)
// Bit i set where the i-th of the 16 bytes is a stop.
inline unsigned StopMask16(const char* bytes) noexcept {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i stops = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(kLineFeed)),
                                                  _mm_cmpeq_epi8(v, _mm_set1_epi8(kCarriageReturn))),
                                     _mm_cmpeq_epi8(v, _mm_set1_epi8(kEndOfTextByte)));
  return static_cast<unsigned>(_mm_movemask_epi8(stops));
}
#else
// The same a byte at a time, for hosts without SSE2.
inline unsigned StopMask16(const char* bytes) noexcept {
  unsigned mask = 0;
  for (int i = 0; i < 16; ++i) mask |= static_cast<unsigned>(IsStop(bytes[i])) << i;
  return mask;
}
#endif

}  // namespace

size_t FindLineStop(const char* bytes, size_t size) noexcept {
  size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    if (const unsigned mask = StopMask16(bytes + i)) return i + static_cast<size_t>(std::countr_zero(mask));
  }
  for (; i < size; ++i)
    if (IsStop(bytes[i])) return i;
  return size;
}

uint64_t LineStopMask64(const char* bytes) noexcept {
  return uint64_t{StopMask16(bytes)} | uint64_t{StopMask16(bytes + 16)} << 16 | uint64_t{StopMask16(bytes + 32)} << 32 |
         uint64_t{StopMask16(bytes + 48)} << 48;
}

}  // namespace platform

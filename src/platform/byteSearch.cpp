#include "byteSearch.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

// The first byte that `mask16` marks, sixteen at a time; the last sixteen
// overlap the ones before, whose bytes are known not to be marked, so that
// a short rest is not looked at byte by byte.
template <typename Mask16, typename IsOne>
size_t FindFirst(const char* bytes, size_t size, Mask16 mask16, IsOne isOne) noexcept {
  if (size < 16) {
    for (size_t i = 0; i < size; ++i)
      if (isOne(bytes[i])) return i;
    return size;
  }
  size_t i = 0;
  for (; i + 16 <= size; i += 16) {
    if (const unsigned mask = mask16(bytes + i)) return i + static_cast<size_t>(std::countr_zero(mask));
  }
  if (i < size) {
    const size_t last = size - 16;
    if (const unsigned mask = mask16(bytes + last)) return last + static_cast<size_t>(std::countr_zero(mask));
  }
  return size;
}

#if defined(__SSE2__)
// Counts the bytes that `equal16` sets to 0xFF, from `i` on and sixteen at
// a time; `i` is left where fewer than sixteen bytes are left.
template <typename Equal16>
size_t CountBytes16(const char* bytes, size_t& i, size_t size, Equal16 equal16) noexcept {
  const __m128i zero = _mm_setzero_si128();
  const auto at = [&](size_t offset) { return equal16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset))); };
  size_t count = 0;
  while (i + 16 <= size) {
    // Each byte of the sum counts to 252 at most before it is added up:
    // 63 rounds of 64 bytes, four to a byte.
    __m128i sums = zero;
    for (const size_t stop = std::min(size, i + 63 * 64); i + 64 <= stop; i += 64) {
      sums = _mm_sub_epi8(sums, at(i));
      sums = _mm_sub_epi8(sums, at(i + 16));
      sums = _mm_sub_epi8(sums, at(i + 32));
      sums = _mm_sub_epi8(sums, at(i + 48));
    }
    if (i + 64 > size) {
      for (; i + 16 <= size; i += 16) sums = _mm_sub_epi8(sums, at(i));
    }
    const __m128i total = _mm_sad_epu8(sums, zero);
    count += static_cast<size_t>(_mm_cvtsi128_si32(total)) + static_cast<size_t>(_mm_extract_epi16(total, 4));
  }
  return count;
}
#endif

}  // namespace

size_t FindLineStop(const char* bytes, size_t size) noexcept {
  return FindFirst(bytes, size, LineStopMask16,
                   [](char c) { return c == kLineFeed || c == kCarriageReturn || c == kEndOfTextByte; });
}

size_t CountLineEndBytes(const char* bytes, size_t size) noexcept {
  size_t count = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8(kLineFeed), cr = _mm_set1_epi8(kCarriageReturn);
  count = CountBytes16(bytes, i, size, [lf, cr](__m128i v) { return _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)); });
#endif
  for (; i < size; ++i) count += bytes[i] == kLineFeed || bytes[i] == kCarriageReturn;
  return count;
}

size_t CountByte(const char* bytes, size_t size, char c) noexcept {
  size_t count = 0;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  count = CountBytes16(bytes, i, size, [wanted](__m128i v) { return _mm_cmpeq_epi8(v, wanted); });
#endif
  for (; i < size; ++i) count += bytes[i] == c;
  return count;
}

NthByteFound FindNthByte(const char* bytes, size_t size, char c, size_t n) noexcept {
  size_t left = n;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted))); mask != 0; mask &= mask - 1)
      if (--left == 0) return {i + static_cast<size_t>(std::countr_zero(mask)), n};
  }
#endif
  for (; i < size; ++i)
    if (bytes[i] == c && --left == 0) return {i, n};
  return {size, n - left};
}

size_t FindEitherByte(const char* bytes, size_t size, char a, char b) noexcept {
  const auto isOne = [a, b](char c) { return c == a || c == b; };
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(a), second = _mm_set1_epi8(b);
  const auto mask16 = [first, second](const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, first), _mm_cmpeq_epi8(v, second))));
  };
#else
  const auto mask16 = [&isOne](const char* at) {
    unsigned mask = 0;
    for (int i = 0; i < 16; ++i) mask |= static_cast<unsigned>(isOne(at[i])) << i;
    return mask;
  };
#endif
  return FindFirst(bytes, size, mask16, isOne);
}

}  // namespace platform

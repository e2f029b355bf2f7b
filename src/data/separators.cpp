// A byte of a word xor "////////" is zero exactly where the text has a "/";
// those bytes get their top bit set, without a false one from a carry.
#include "data/separators.h"

#include <bit>
#include <cstring>

namespace data {
namespace {

static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");

constexpr uint64_t kSlashes = 0x2F2F2F2F2F2F2F2Full;
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

uint64_t SlashBits(const char* at) noexcept {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  const uint64_t x = word ^ kSlashes;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// The bits of SlashBits added up by a multiplication (no popcount
// instruction is assumed).
int64_t BitCount(uint64_t bits) noexcept { return static_cast<int64_t>(((bits >> 7) * 0x0101010101010101ull) >> 56); }

}  // namespace

int64_t CountSeparators(std::string_view text) noexcept {
  int64_t count = 0;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) count += BitCount(SlashBits(text.data() + i));
  // The last bytes as the end of a word that overlaps the one before, the
  // bytes counted already shifted out.
  if (i < text.size() && text.size() >= 8)
    return count + BitCount(SlashBits(text.data() + text.size() - 8) >> (8 * (8 - (text.size() - i))));
  for (; i < text.size(); ++i) count += text[i] == '/';
  return count;
}

SeparatorFound NthSeparator(std::string_view text, size_t from, size_t n) noexcept {
  size_t left = n;
  size_t i = from;
  for (; left > 0 && i + 8 <= text.size(); i += 8) {
    uint64_t bits = SlashBits(text.data() + i);
    const auto found = static_cast<size_t>(BitCount(bits));
    if (found < left) {
      left -= found;
      continue;
    }
    for (; left > 1; --left) bits &= bits - 1;
    return {i + static_cast<size_t>(std::countr_zero(bits)) / 8, 0};
  }
  for (; left > 0 && i < text.size(); ++i)
    if (text[i] == '/' && --left == 0) return {i, 0};
  return {std::string_view::npos, n - left};
}

}  // namespace data

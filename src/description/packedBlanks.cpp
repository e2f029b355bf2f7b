#include "packedBlanks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace description {

bool HasPackedBlanks(std::string_view stored) noexcept {
  // Any top bit set among the characters before the last (never unpacked),
  // eight at a time, the last eight overlapping those before.
  const size_t n = std::min(stored.size(), kExpandedCapacity) - (stored.empty() ? 0 : 1);
  const auto high = [&](size_t i) {
    uint64_t word;
    std::memcpy(&word, stored.data() + i, sizeof word);
    return (word & 0x8080808080808080ull) != 0;
  };
  if (n < 8) return std::any_of(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(n),
                                [](char c) { return static_cast<uint8_t>(c) >= 128; });
  for (size_t i = 0; i + 8 < n; i += 8) {
    if (high(i)) return true;
  }
  return high(n - 8);
}

size_t ExpandPackedBlanksInto(std::string_view stored, char* out) {
  const size_t n = std::min(stored.size(), kExpandedCapacity);
  const auto* in = reinterpret_cast<const uint8_t*>(stored.data());
  // Output position i, input position j. The string as the unpacking sees it
  // is out[0, i) and then in[j, n), cut at 255: its length grows as blanks
  // go in, and the last character is never looked at.
  size_t i = 0;
  size_t j = 0;
  size_t length = n;
  while (i + 1 < length) {
    const uint8_t c = in[j++];
    if (c < 128) {
      out[i++] = static_cast<char>(c);
      continue;
    }
    out[i] = static_cast<char>(c - 128);
    out[i + 1] = ' ';  // the inserted blank is not looked at
    i += 2;
    length = std::min(kExpandedCapacity, i + (n - j));
  }
  std::copy_n(in + j, length - i, out + i);
  return length;
}

void ExpandPackedBlanks(text::Text& text) {
  char expanded[kExpandedCapacity];
  text.Assign(std::string_view(expanded, ExpandPackedBlanksInto(text.View(), expanded)));
}

text::Text ExpandedText(std::string_view stored) {
  text::Text text(stored);
  ExpandPackedBlanks(text);
  return text;
}

std::optional<text::Text> StoreText(std::string_view text, bool pack) {
  if (text.size() > text::Text::kCapacity) return std::nullopt;
  std::string out;
  for (size_t j = 0; j < text.size(); ++j) {
    const auto c = static_cast<uint8_t>(text[j]);
    const bool last = j + 1 == text.size();
    if (c >= 128 && !last) return std::nullopt;
    if (pack && c < 128 && j + 2 < text.size() && text[j + 1] == ' ') {
      out.push_back(static_cast<char>(c | 0x80));
      ++j;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return text::Text(out);
}

}  // namespace description

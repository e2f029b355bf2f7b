// Code page 437 to Unicode and back; the tables are built at compile time.
#include "cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array<char32_t, 256> kGlyphs = {
    // 0x00-0x1F: the glyphs the PC shows for the control range; 0 is blank.
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    // 0x20-0x7E: ASCII; 0x7F the house.
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  //
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  //
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  //
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  //
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  //
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  //
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  //
    // 0x80-0xFF
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  //
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  //
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  //
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

struct Utf8Glyph {
  std::array<char, 4> bytes{};
  uint8_t length = 0;
};

constexpr Utf8Glyph EncodeUtf8(char32_t c) {
  Utf8Glyph g;
  if (c < 0x80) {
    g.bytes[0] = static_cast<char>(c);
    g.length = 1;
  } else if (c < 0x800) {
    g.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    g.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    g.length = 2;
  } else if (c < 0x10000) {
    g.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    g.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    g.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    g.length = 3;
  } else {
    g.bytes[0] = static_cast<char>(0xF0 | (c >> 18));
    g.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    g.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    g.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
    g.length = 4;
  }
  return g;
}

constexpr std::array<Utf8Glyph, 256> kUtf8 = [] {
  std::array<Utf8Glyph, 256> table{};
  for (size_t i = 0; i < table.size(); ++i) table[i] = EncodeUtf8(kGlyphs[i]);
  return table;
}();

using ReverseEntry = std::pair<char32_t, uint8_t>;

// Look-alikes of glyphs that keyboards and input methods produce.
constexpr std::array<ReverseEntry, 6> kAliases = {{
    {0x03B2, 0xE1},  // Greek beta, as the PC's font draws sharp s
    {0x03BC, 0xE6},  // Greek mu for micro
    {0x2126, 0xEA},  // ohm sign for omega
    {0x03D5, 0xED},  // phi symbol
    {0x2205, 0xED},  // empty set, drawn like phi
    {0x2208, 0xEE},  // element of, drawn like epsilon
}};

// Unicode to byte, sorted for a binary search. Byte 0 is left out: its blank
// belongs to byte 32.
constexpr size_t kReverseSize = 255 + kAliases.size();
constexpr std::array<ReverseEntry, kReverseSize> kReverse = [] {
  std::array<ReverseEntry, kReverseSize> table{};
  size_t n = 0;
  for (size_t i = 1; i < 256; ++i) table[n++] = {kGlyphs[i], static_cast<uint8_t>(i)};
  for (const ReverseEntry& alias : kAliases) table[n++] = alias;
  std::sort(table.begin(), table.end());
  return table;
}();

static_assert(std::adjacent_find(kReverse.begin(), kReverse.end(),
                                 [](const ReverseEntry& a, const ReverseEntry& b) {
                                   return a.first == b.first;
                                 }) == kReverse.end(),
              "every glyph names one byte");

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) noexcept { return kGlyphs[byte]; }

std::string_view Cp437ToUtf8(uint8_t byte) noexcept {
  const Utf8Glyph& g = kUtf8[byte];
  return {g.bytes.data(), g.length};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  const Utf8Glyph g = EncodeUtf8(codePoint);
  out.append(g.bytes.data(), g.length);
}

std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) noexcept {
  const auto it = std::lower_bound(kReverse.begin(), kReverse.end(), codePoint,
                                   [](const ReverseEntry& e, char32_t c) { return e.first < c; });
  if (it == kReverse.end() || it->first != codePoint) return std::nullopt;
  return it->second;
}

std::optional<Utf8Decoded> DecodeUtf8(std::string_view text) noexcept {
  if (text.empty()) return std::nullopt;
  const auto at = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = at(0);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) return Utf8Decoded{lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() < static_cast<size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const uint8_t b = at(static_cast<size_t>(i));
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are malformed.
  if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
      (c >= 0xD800 && c <= 0xDFFF)) {
    return std::nullopt;
  }
  return Utf8Decoded{c, length};
}

}  // namespace platform

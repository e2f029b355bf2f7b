/*
 * Checks the mapping between code page 437 bytes, Unicode glyphs and UTF-8 text, and the
 * strictness of the UTF-8 decoder. A byte is turned into a glyph and into UTF-8 by separate calls,
 * and the round trip decodes the text again to show that both give the same character. The way
 * back from Unicode can end without a byte, so its result is tested for presence as well as value.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::Cp437ToUnicode;
using platform::Cp437ToUtf8;
using platform::UnicodeToCp437;

TEST(Cp437Test, GlyphsOfTheControlRangeBoxesAndLetters) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
    std::string_view utf8;
  };
  for (const Case& c :
       {Case{0x00, U' ', " "}, Case{0x01, U'☺', "\xE2\x98\xBA"}, Case{0x0F, U'☼', "\xE2\x98\xBC"},
        Case{0x18, U'↑', "\xE2\x86\x91"}, Case{0x1F, U'▼', "\xE2\x96\xBC"}, Case{'A', U'A', "A"},
        Case{0x7F, U'⌂', "\xE2\x8C\x82"}, Case{0x81, U'ü', "\xC3\xBC"}, Case{0xB3, U'│', "\xE2\x94\x82"},
        Case{0xC9, U'╔', "\xE2\x95\x94"}, Case{0xDB, U'█', "\xE2\x96\x88"}, Case{0xE1, U'ß', "\xC3\x9F"},
        Case{0xFF, U'\u00A0', "\xC2\xA0"}}) {
    SCOPED_TRACE(int{c.byte});
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph);
    EXPECT_EQ(Cp437ToUtf8(c.byte), c.utf8);
  }
}

TEST(Cp437Test, EveryByteButZeroComesBackFromItsGlyph) {
  std::set<char32_t> glyphs;
  // Starts at 1 because byte 0 shows a space, as byte 0x20 does, and a space goes back to 0x20.
  for (int i = 1; i < 256; ++i) {
    const auto byte = static_cast<uint8_t>(i);
    glyphs.insert(Cp437ToUnicode(byte));
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << i;
    const auto decoded = platform::DecodeUtf8(Cp437ToUtf8(byte));
    ASSERT_TRUE(decoded) << i;
    EXPECT_EQ(decoded->codePoint, Cp437ToUnicode(byte)) << i;
  }
  // 255 different glyphs for 255 bytes: no two of them share one, so the way back has a single
  // answer.
  EXPECT_EQ(glyphs.size(), 255u);
  EXPECT_EQ(UnicodeToCp437(U' '), uint8_t{' '});
}

TEST(Cp437Test, TypedLookAlikesAndStrangers) {
  EXPECT_EQ(UnicodeToCp437(U'β'), uint8_t{0xE1});
  EXPECT_EQ(UnicodeToCp437(U'μ'), uint8_t{0xE6});
  EXPECT_EQ(UnicodeToCp437(U'Ω'), uint8_t{0xEA});
  EXPECT_EQ(UnicodeToCp437(U'\u2126'), uint8_t{0xEA});  // ohm sign
  EXPECT_FALSE(UnicodeToCp437(U'€'));
  EXPECT_FALSE(UnicodeToCp437(U'\u0000'));
  EXPECT_FALSE(UnicodeToCp437(U'\U0001F600'));
}

TEST(Cp437Test, Utf8DecodingRejectsMalformedInput) {
  for (std::string_view bad :
       {"", "\x80", "\xC3", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x28\xA1"}) {
    EXPECT_FALSE(platform::DecodeUtf8(bad)) << testing::PrintToString(bad);
  }
  const auto four = platform::DecodeUtf8("\xF0\x9F\x98\x80x");
  ASSERT_TRUE(four);
  EXPECT_EQ(four->codePoint, U'\U0001F600');
  // The trailing x is not counted: the length covers the first character alone.
  EXPECT_EQ(four->length, 4);
}

}  // namespace

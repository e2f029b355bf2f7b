// Code page 437, the character set of video memory and of every text in the
// program: each byte's glyph as Unicode (the PC's glyphs for the control
// range included), its UTF-8 form for the terminal, and the reverse map for
// characters typed on a Unicode keyboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph the PC shows for a byte. Byte 0 shows as a blank.
char32_t Cp437ToUnicode(uint8_t byte) noexcept;

// The glyph's UTF-8 bytes (1 to 3 of them); the view points into a constant table.
std::string_view Cp437ToUtf8(uint8_t byte) noexcept;

// The byte whose glyph this is, for typed input; a few look-alikes that
// keyboards produce (Greek beta for sharp s, micro and mu, ohm and omega) are
// accepted too. Characters outside the code page give nothing.
std::optional<uint8_t> UnicodeToCp437(char32_t codePoint) noexcept;

// Appends the UTF-8 form of a code point (of any plane).
void AppendUtf8(std::string& out, char32_t codePoint);

// Decodes one UTF-8 character at the front of `text`; gives the code point and
// the bytes used, or nothing for a malformed or incomplete sequence.
struct Utf8Decoded {
  char32_t codePoint = 0;
  int length = 0;
};
std::optional<Utf8Decoded> DecodeUtf8(std::string_view text) noexcept;

}  // namespace platform

// Texts of a description source are UTF-8; the description file holds code
// page 437. Every byte has one character here (the display's glyphs for the
// control codes), so a decompiled text compiles back to the same bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inpc {

// The UTF-8 form of code page 437 bytes.
std::string Cp437ToUtf8(std::string_view bytes);

// The code page 437 bytes of a UTF-8 text; nullopt when a character has no
// place in the code page (badCharacter then names it).
std::optional<std::string> Utf8ToCp437(std::string_view text, std::string* badCharacter = nullptr);

}  // namespace inpc

// Case and blank handling shared by the whole program. Each routine returns
// a new text and leaves its argument alone; only a to z and A to Z change case.
#pragma once

#include <string_view>

#include "countedString.h"

namespace text {

Text UpperCase(std::string_view text);
Text LowerCase(std::string_view text);
// Lower case with the first character in capitals: SCREEN TITLE gives Screen title.
Text Capitalise(std::string_view text);
// Without every trailing (leading) copy of the character.
Text TrimRight(std::string_view text, char character);
Text TrimLeft(std::string_view text, char character);
// count copies of the character; below 0 the empty text, above 255 kept at 255.
Text RepeatChar(char character, int count);

}  // namespace text

// Numbers as the screens, data files and printouts write and read them:
// typed text to a six-byte real, and a six-byte real to fixed-point text.
#pragma once

#include <string_view>

#include "countedString.h"
#include "real6.h"

namespace text {

// The six-byte real nearest to the text, or InvalidNumber for text that is
// not a number. The empty text reads as 0.
Real6 TextToNumber(std::string_view text);

// Fixed-point with `decimals` places (at most 11 honoured), half up on the
// magnitude at the last place, blanks in front up to `width` (never cut).
// Digits past the 11th significant one are written as 0.
Text FormatNumberPadded(Real6 value, int width, int decimals);

// FormatNumberPadded without its leading blanks, and, with decimals, without
// trailing zeros and a trailing point: 12.5 with 3 decimals gives 12.5.
Text FormatNumber(Real6 value, int width, int decimals);

}  // namespace text

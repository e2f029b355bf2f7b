// Numbers written as text in a description (its layout number, the field
// number of a shared help reference), converted by the program's rule:
// leading blanks, a sign, digits with an optional point and fraction, an
// optional exponent of -63 to 63; anything else is InvalidNumber.
#pragma once

#include <string_view>

#include "ui/real6.h"

namespace description {

ui::Real6 DescriptionNumber(std::string_view text);

}  // namespace description

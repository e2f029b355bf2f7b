// Small helpers for the texts of the sample calculations' reports.
#pragma once

#include <string>

namespace democalc {

// A number through a printf format ("%.1f").
std::string Format(const char* format, double value);

// The text with blanks after it (or before it, right-aligned) up to the
// width; a longer text stays whole.
std::string Padded(std::string text, size_t width, bool right = false);

}  // namespace democalc

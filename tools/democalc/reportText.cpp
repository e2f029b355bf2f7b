/*
 * Turns numbers into text and fills texts with blanks to a column width; a formatted number is cut
 * at 63 characters.
 */
#include "reportText.h"

#include <cstdio>

namespace democalc {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string Padded(std::string text, size_t width, bool right) {
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

}  // namespace democalc

/*
 * Checks the spelling of a number character by character while copying the accepted parts into a
 * string, which strtod converts at the end. Whatever does not fit the pattern, or does not fit a
 * Real6, comes back as InvalidNumber.
 */
#include "descriptionNumber.h"

#include <cstdlib>
#include <string>

namespace description {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ui::Real6 DescriptionNumber(std::string_view text) {
  // Empty text is 0, but blanks alone have no digits and give InvalidNumber.
  if (text.empty()) return ui::Real6{};
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) number.push_back(text[i++]), ++digits;
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && IsDigit(text[i])) number.push_back(text[i++]), ++digits;
  }
  // A lone point reads as 0; nothing at all (a lone sign) is not a number.
  const bool lonePoint = digits == 0 && !number.empty() && number.back() == '.';
  if (digits == 0 && !lonePoint) return ui::InvalidNumber;
  if (digits == 0) number += "0";
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    // At most four digits are taken, so strtol cannot overflow. "1E5" is accepted and "1E64" is
    // out of range; "1E00005" leaves a digit over and fails the last test.
    std::string exponent;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent.push_back(text[i++]);
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i]) && expDigits < 4) exponent.push_back(text[i++]), ++expDigits;
    if (expDigits == 0) return ui::InvalidNumber;
    const long value = std::strtol(exponent.c_str(), nullptr, 10);
    if (value < -63 || value > 63) return ui::InvalidNumber;
    number += "e" + exponent;
  }
  // Trailing blanks count as leftovers: " 12" is 12, "12 " is InvalidNumber.
  if (i != text.size()) return ui::InvalidNumber;
  const auto real = ui::Real6::FromDouble(std::strtod(number.c_str(), nullptr));
  return real ? *real : ui::InvalidNumber;
}

}  // namespace description

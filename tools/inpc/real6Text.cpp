#include "real6Text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace inpc {
namespace {

// The shortest %g text that strtod and FromDouble bring back to the same
// bytes; the compiler reads numbers through the same two steps.
std::string ShortestDecimal(const text::Real6& value) {
  const double d = value.ToDouble();
  char buffer[40];
  // Whole numbers as plain digits: 1500 rather than 1.5e+03.
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", d);
    return buffer;
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
    const auto back = text::Real6::FromDouble(std::strtod(buffer, nullptr));
    if (back && *back == value) break;
  }
  return buffer;
}

}  // namespace

bool NeedsRawForm(const text::Real6& value) {
  const auto back = text::Real6::FromDouble(value.ToDouble());
  return !back || !(*back == value);
}

std::string Real6ToDecimal(const text::Real6& value) { return ShortestDecimal(value); }

std::string Real6ToSource(const text::Real6& value) {
  if (NeedsRawForm(value)) {
    std::string out = "\"0x";
    char hex[4];
    for (size_t i = 0; i < 6; ++i) {
      std::snprintf(hex, sizeof hex, i == 0 ? "%02X" : " %02X", value.Raw()[i]);
      out += hex;
    }
    return out + "\"";
  }
  std::string text = ShortestDecimal(value);
  // %g writes integers without a point; those up to 15 digits are TOML
  // integers as they stand. Longer ones, and everything else, must look like
  // a TOML float: digits on both sides of a point, or an exponent.
  const bool hasPointOrExponent = text.find_first_of(".e") != std::string::npos;
  if (!hasPointOrExponent) {
    const size_t digits = text.size() - (text[0] == '-' ? 1 : 0);
    if (digits > 15) text += ".0";
  }
  return text;
}

std::optional<text::Real6> ParseRawReal6(std::string_view text) {
  if (text.size() < 2 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
  text::Real6::Bytes bytes{};
  size_t count = 0;
  int nibbles = 0;
  unsigned current = 0;
  for (size_t i = 2; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '_') {
      if (nibbles == 1) return std::nullopt;  // a byte is two digits
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const unsigned v = static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::toupper(c) - 'A' + 10));
    current = current * 16 + v;
    if (++nibbles == 2) {
      if (count == 6) return std::nullopt;
      bytes[count++] = static_cast<uint8_t>(current);
      current = 0;
      nibbles = 0;
    }
  }
  if (count != 6 || nibbles != 0) return std::nullopt;
  return text::Real6::FromBytes(bytes);
}

}  // namespace inpc

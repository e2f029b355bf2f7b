#include "real6.h"

#include <bit>
#include <cmath>

namespace text {

std::optional<Real6> Real6::FromDouble(double value) noexcept {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return Real6{};
  // From the double's own bits (the library's frexp and ldexp cost more than
  // the rest of a conversion): |value| = 0.1m * 2^exponent, m its 52 bits.
  const auto bits = std::bit_cast<uint64_t>(value);
  const auto doubleExponent = static_cast<int>((bits >> 52) & 0x7FF);
  if (doubleExponent == 0) return Real6{};  // a subnormal double lies far below the smallest real
  int exponent = doubleExponent - 1022;
  // 40 bits: the implicit 1 and 39 of the fraction, the 13 below rounded to
  // nearest, ties to even.
  const uint64_t whole = (uint64_t{1} << 52) | (bits & ((uint64_t{1} << 52) - 1));
  uint64_t mantissa = whole >> 13;
  const uint64_t rest = whole & 0x1FFF;
  if (rest > 0x1000 || (rest == 0x1000 && (mantissa & 1) != 0)) ++mantissa;
  if (mantissa == (uint64_t{1} << 40)) {
    mantissa >>= 1;
    ++exponent;
  }
  const int biased = exponent + 128;
  if (biased > 255) return std::nullopt;
  if (biased < 1) {
    // Below the smallest six-byte real (2^-128): the nearer of it and 0.
    if (biased < 0 || std::fabs(value) <= std::ldexp(1.0, -129)) return Real6{};
    return value < 0 ? FromBytes({1, 0, 0, 0, 0, 0x80}) : FromBytes({1, 0, 0, 0, 0, 0});
  }
  mantissa &= (uint64_t{1} << 39) - 1;
  if (value < 0) mantissa |= uint64_t{1} << 39;
  Real6 r;
  r.bytes_[0] = static_cast<uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) {
    r.bytes_[static_cast<size_t>(i)] = static_cast<uint8_t>(mantissa & 0xFF);
    mantissa >>= 8;
  }
  return r;
}

Real6 Real6::Of(double value) noexcept { return FromDouble(value).value_or(Real6{}); }

double Real6::ToDouble() const noexcept {
  if (bytes_[0] == 0) return 0.0;
  uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes_[static_cast<size_t>(i)];
  // Every six-byte real is a normal double: its bits are put together.
  const uint64_t sign = (mantissa >> 39) << 63;
  const uint64_t fraction = (mantissa & ((uint64_t{1} << 39) - 1)) << (52 - 39);
  const uint64_t exponent = static_cast<uint64_t>(bytes_[0] - 129 + 1023) << 52;
  return std::bit_cast<double>(sign | exponent | fraction);
}

}  // namespace text

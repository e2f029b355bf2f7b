#include "real6.h"

#include <cmath>

namespace text {

std::optional<Real6> Real6::FromDouble(double value) noexcept {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return Real6{};
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  // 40 bits: the implicit 1 and 39 of fraction; nearbyint rounds ties to even.
  auto mantissa = static_cast<uint64_t>(std::nearbyint(std::ldexp(fraction, 40)));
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
  const bool negative = (mantissa >> 39) != 0;
  mantissa = (mantissa & ((uint64_t{1} << 39) - 1)) | (uint64_t{1} << 39);
  const double magnitude = std::ldexp(static_cast<double>(mantissa), bytes_[0] - 129 - 39);
  return negative ? -magnitude : magnitude;
}

}  // namespace text

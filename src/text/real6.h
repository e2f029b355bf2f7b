// The six-byte real: byte 0 the exponent with a bias of 129 (0 means the
// value 0), bytes 1 to 5 the mantissa, least significant byte first, with an
// implicit leading 1 and the sign in the top bit of byte 5. 39 bits of
// fraction give about 11 significant decimal digits; the range is about
// 2.9e-39 to 1.7e38.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace text {

class Real6 {
 public:
  using Bytes = std::array<uint8_t, 6>;

  constexpr Real6() noexcept = default;  // 0
  static constexpr Real6 FromBytes(const Bytes& bytes) noexcept {
    Real6 r;
    r.bytes_ = bytes;
    return r;
  }
  // The nearest six-byte real (ties to even); nullopt beyond the range or
  // for a value that is not finite. Below the range: the nearer of 0 and the
  // smallest six-byte real.
  static std::optional<Real6> FromDouble(double value) noexcept;
  // For values known to fit (limits of the program's own, small integers).
  static Real6 Of(double value) noexcept;

  // Exact: every six-byte real is a double.
  double ToDouble() const noexcept;
  const Bytes& Raw() const noexcept { return bytes_; }
  bool IsZero() const noexcept { return bytes_[0] == 0; }
  bool Negative() const noexcept { return bytes_[0] != 0 && (bytes_[5] & 0x80) != 0; }

  friend constexpr bool operator==(const Real6&, const Real6&) noexcept = default;

 private:
  Bytes bytes_{};
};

// The six-byte real nearest to -pi, returned for text that is not a number.
inline constexpr Real6 InvalidNumber = Real6::FromBytes({0x82, 0x21, 0xA2, 0xDA, 0x0F, 0xC9});

}  // namespace text

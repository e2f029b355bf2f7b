// Conversions between six-byte reals and their decimal texts. Both directions
// are exact: digits are generated from the real's exact binary value, and a
// typed number becomes the six-byte real nearest to the decimal it spells.
#include "numberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace text {
namespace {

// An unsigned integer of any size, just enough for exact conversions: built
// from decimal digits, multiplied by powers of 2, 5 and 10, compared and
// written out. Limbs in base 10^9, least significant first.
class BigNatural {
 public:
  explicit BigNatural(uint64_t value) {
    for (; value != 0; value /= kBase) limbs_.push_back(static_cast<uint32_t>(value % kBase));
  }
  explicit BigNatural(std::string_view digits) {
    for (size_t end = digits.size(); end > 0;) {
      const size_t start = end >= 9 ? end - 9 : 0;
      uint32_t limb = 0;
      for (size_t i = start; i < end; ++i) limb = limb * 10 + static_cast<uint32_t>(digits[i] - '0');
      limbs_.push_back(limb);
      end = start;
    }
    Trim();
  }

  void MultiplyByPower(uint32_t base, int exponent) {
    // The largest power of the base that keeps a limb product in 64 bits.
    uint32_t chunk = base;
    int chunkExponent = 1;
    while (uint64_t{chunk} * base <= UINT32_MAX) {
      chunk *= base;
      ++chunkExponent;
    }
    for (; exponent >= chunkExponent; exponent -= chunkExponent) Multiply(chunk);
    uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= base;
    Multiply(rest);
  }

  std::string Digits() const {
    if (limbs_.empty()) return "0";
    std::string text = std::to_string(limbs_.back());
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string limb = std::to_string(limbs_[i]);
      text.append(9 - limb.size(), '0').append(limb);
    }
    return text;
  }

  friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

 private:
  static constexpr uint32_t kBase = 1'000'000'000;

  void Multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product % kBase);
      carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase) limbs_.push_back(static_cast<uint32_t>(carry % kBase));
    Trim();
  }
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<uint32_t> limbs_;
};

constexpr int kSignificantDigits = 11;
constexpr int kMaxDecimals = 11;
constexpr int kMaxExponent = 63;

constexpr uint64_t PowerOfTen(int n) {
  uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A positive finite double as integer * 2^exponent, the integer odd.
struct BinaryValue {
  uint64_t integer = 0;
  int exponent = 0;
};
BinaryValue Decompose(double magnitude) {
  int e = 0;
  const double fraction = std::frexp(magnitude, &e);
  BinaryValue b{static_cast<uint64_t>(std::ldexp(fraction, 53)), e - 53};
  while ((b.integer & 1) == 0) {
    b.integer >>= 1;
    ++b.exponent;
  }
  return b;
}

// |value| rounded half up to 11 significant digits: digits * 10^exponent,
// digits below 10^11.
struct DecimalValue {
  uint64_t digits = 0;
  int exponent = 0;
};
DecimalValue SignificantDigits(Real6 value) {
  if (value.IsZero()) return {};
  const BinaryValue b = Decompose(std::fabs(value.ToDouble()));
  BigNatural exact(b.integer);
  int exponent = 0;
  if (b.exponent >= 0) {
    exact.MultiplyByPower(2, b.exponent);
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    exact.MultiplyByPower(5, -b.exponent);
    exponent = b.exponent;
  }
  const std::string digits = exact.Digits();
  const auto count = static_cast<int>(digits.size());
  DecimalValue d;
  const int kept = std::min(count, kSignificantDigits);
  for (int i = 0; i < kept; ++i) d.digits = d.digits * 10 + static_cast<uint64_t>(digits[static_cast<size_t>(i)] - '0');
  d.exponent = exponent + count - kept;
  if (count > kSignificantDigits && digits[kSignificantDigits] >= '5') {
    ++d.digits;
    if (d.digits == PowerOfTen(kSignificantDigits)) {
      d.digits /= 10;
      ++d.exponent;
    }
  }
  return d;
}

}  // namespace

// Accepted: blanks, a sign, digits with an optional point, an optional
// exponent of E or e, a sign and digits in -63..63. A point with no digit on
// either side still reads as 0 (".", "-."); with an exponent it is no number.
//
// The value is converted in two steps: the nearest double, then the nearest
// six-byte real to that. The second rounding can only differ from rounding the
// decimal directly when the double lies exactly halfway between two six-byte
// reals (no such halfway point can lie strictly between the decimal and its
// nearest double, since the halfway points are doubles themselves). Only then
// the decimal is compared exactly with the double, and the double is nudged
// one step to the side the decimal lies on, so the six-byte real is always the
// one nearest to the text; an exact tie goes to the even mantissa.
Real6 TextToNumber(std::string_view text) {
  if (text.empty()) return Real6{};
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Every digit as one integer, for the short numbers that most are (it
  // wraps for long ones, which do not use it).
  uint64_t all = 0;
  const size_t integerStart = i;
  for (; i < n && IsDigit(text[i]); ++i) all = all * 10 + static_cast<uint64_t>(text[i] - '0');
  const std::string_view integerDigits = text.substr(integerStart, i - integerStart);
  bool point = false;
  std::string_view fractionDigits;
  if (i < n && text[i] == '.') {
    point = true;
    const size_t fractionStart = ++i;
    for (; i < n && IsDigit(text[i]); ++i) all = all * 10 + static_cast<uint64_t>(text[i] - '0');
    fractionDigits = text.substr(fractionStart, i - fractionStart);
  }
  if (integerDigits.empty() && fractionDigits.empty()) return point && i == n ? Real6{} : InvalidNumber;

  int exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    const size_t exponentStart = i;
    for (; i < n && IsDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1000);
    if (i == exponentStart) return InvalidNumber;
    if (exponentNegative) exponent = -exponent;
  }
  if (i != n || exponent < -kMaxExponent || exponent > kMaxExponent) return InvalidNumber;

  // The number as significant digits * 10^scale: the digits of both parts
  // without the zeros that lead and trail, read in place.
  const size_t total = integerDigits.size() + fractionDigits.size();
  auto digitAt = [&](size_t k) {
    return k < integerDigits.size() ? integerDigits[k] : fractionDigits[k - integerDigits.size()];
  };
  auto digitText = [&](size_t first, size_t count) {
    std::string digits(count, '0');
    for (size_t k = 0; k < count; ++k) digits[k] = digitAt(first + k);
    return digits;
  };
  // Exact without from_chars: both operands are doubles (up to 15 digits,
  // 10^22 at most) and one multiplication or division rounds correctly.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  auto exactly = [](uint64_t whole, int scale) {
    const auto mantissa = static_cast<double>(whole);
    return scale >= 0 ? mantissa * kPowers[scale] : mantissa / kPowers[-scale];
  };

  // Up to 15 digits in all, zeros included, and a small scale: the value at
  // once, from the digits as they stand (the same value as without the
  // zeros, and as exact). Most numbers typed are of this form.
  std::string digits;  // the significant ones, made only where needed
  int scale = exponent - static_cast<int>(fractionDigits.size());
  double magnitude = 0;
  if (total <= 15 && scale >= -22 && scale <= 22) {
    if (all == 0) return Real6{};
    magnitude = exactly(all, scale);
  } else {
    size_t first = 0;
    while (first < total && digitAt(first) == '0') ++first;
    if (first == total) return Real6{};
    size_t last = total - 1;
    while (digitAt(last) == '0') --last;
    scale += static_cast<int>(total - 1 - last);
    const size_t count = last - first + 1;

    // Far outside the range the double is not needed: the smallest six-byte
    // real is about 2.9e-39, the largest about 1.7e38.
    const int leadingExponent = scale + static_cast<int>(count) - 1;
    if (leadingExponent < -45) return Real6{};
    if (leadingExponent > 38) return InvalidNumber;

    digits = digitText(first, count);
    if (count <= 15 && scale >= -22 && scale <= 22) {
      uint64_t whole = 0;
      for (const char c : digits) whole = whole * 10 + static_cast<uint64_t>(c - '0');
      magnitude = exactly(whole, scale);
    } else {
      const std::string scientific = digits + "e" + std::to_string(scale);
      std::from_chars(scientific.data(), scientific.data() + scientific.size(), magnitude);
    }
  }

  // Halfway between two six-byte reals: the 13 bits of the (normal, finite)
  // double below the real's 40 are exactly one half.
  if ((std::bit_cast<uint64_t>(magnitude) & 0x1FFF) == 0x1000) {
    if (digits.empty()) digits = std::string(integerDigits).append(fractionDigits);  // as the value at once had them
    const BinaryValue b = Decompose(magnitude);
    BigNatural decimal(digits);
    BigNatural binary(b.integer);
    if (scale >= 0) {
      decimal.MultiplyByPower(10, scale);
    } else {
      binary.MultiplyByPower(10, -scale);
    }
    if (b.exponent >= 0) {
      binary.MultiplyByPower(2, b.exponent);
    } else {
      decimal.MultiplyByPower(2, -b.exponent);
    }
    const auto order = decimal <=> binary;
    if (order > 0) magnitude = std::nextafter(magnitude, INFINITY);
    if (order < 0) magnitude = std::nextafter(magnitude, 0.0);
  }
  return Real6::FromDouble(negative ? -magnitude : magnitude).value_or(InvalidNumber);
}

// The digits are those of the value rounded to 11 significant digits; the
// rounding to the decimals then works on those digits, half up. So a value
// that shows as 0.125 with 11 decimals shows as 0.13 with 2, whatever binary
// digits lie beyond the 11th decimal one, and each number of decimals agrees
// with the digits the value shows with more. A negative value that rounds to
// 0 keeps its minus sign (-0.004 with 2 decimals gives -0.00), as fixed-point
// output of the language always did.
Text FormatNumberPadded(Real6 value, int width, int decimals) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const DecimalValue d = SignificantDigits(value);
  // The value at the last decimal place, as digits.
  std::string digits;
  const int shift = d.exponent + decimals;
  if (shift >= 0) {
    digits = std::to_string(d.digits).append(static_cast<size_t>(shift), '0');
  } else if (-shift > kSignificantDigits) {
    digits = "0";
  } else {
    const uint64_t unit = PowerOfTen(-shift);
    digits = std::to_string((d.digits + unit / 2) / unit);
  }
  if (d.digits == 0) digits = "0";
  if (decimals > 0) {
    const auto places = static_cast<size_t>(decimals);
    if (digits.size() < places + 1) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
  }
  if (value.Negative()) digits.insert(0, 1, '-');
  // Padding stops where a text ends, so that a wide field never loses digits.
  const auto padTo = static_cast<size_t>(std::clamp(width, 0, static_cast<int>(Text::kCapacity)));
  if (digits.size() < padTo) digits.insert(0, padTo - digits.size(), ' ');
  return Text(digits);
}

Text FormatNumber(Real6 value, int width, int decimals) {
  const Text padded = FormatNumberPadded(value, width, decimals);
  const std::string_view text = padded.View();
  std::string result(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  // Decimals beyond those honoured still write the point; none means none.
  if (decimals > 0) result.erase(result.find_last_not_of('0') + 1);
  result.erase(result.find_last_not_of('.') + 1);
  return Text(result);
}

}  // namespace text

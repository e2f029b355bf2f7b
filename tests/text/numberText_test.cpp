#include "text/numberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

using text::InvalidNumber;
using text::Real6;

std::string Show(Real6 r) {
  char text[80];
  const auto& b = r.Raw();
  std::snprintf(text, sizeof text, "%.17g [%02X %02X %02X %02X %02X %02X]", r.ToDouble(), b[0], b[1], b[2], b[3],
                b[4], b[5]);
  return text;
}

// The exact decimal expansion of a double with `fraction` places (glibc
// writes every binary fraction exactly), used as an independent reference.
std::string Exact(double value, int fraction = 200) {
  std::string text(512, '\0');
  text.resize(static_cast<size_t>(std::snprintf(text.data(), text.size(), "%.*f", fraction, value)));
  return text;
}

// Compares the magnitudes of two decimal texts "[-]digits[.digits]".
int CompareMagnitudes(std::string a, std::string b) {
  for (std::string* s : {&a, &b}) {
    s->erase(0, s->find_first_not_of(" +-"));
    if (s->find('.') == std::string::npos) s->push_back('.');
    s->erase(0, std::min(s->find_first_not_of('0'), s->find('.')));
  }
  const size_t pointA = a.find('.'), pointB = b.find('.');
  if (pointA != pointB) return pointA < pointB ? -1 : 1;
  const size_t length = std::max(a.size(), b.size());
  a.append(length - a.size(), '0');
  b.append(length - b.size(), '0');
  return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
}

// The next six-byte real away from 0 and the next one towards 0.
double HalfStepUp(Real6 r) {
  int e = 0;
  std::frexp(r.ToDouble(), &e);
  return std::ldexp(1.0, e - 41);
}
double HalfStepDown(Real6 r) {
  int e = 0;
  const double f = std::frexp(std::fabs(r.ToDouble()), &e);
  if (r.Raw()[0] == 1) return std::fabs(r.ToDouble()) / 2;  // the neighbour below the smallest is 0
  return std::ldexp(1.0, f == 0.5 ? e - 42 : e - 41);
}

// True when r is the six-byte real nearest to the decimal text: the text
// lies between the halfway points to r's neighbours.
testing::AssertionResult IsNearest(const std::string& text, Real6 r) {
  const bool negative = text.find('-') != std::string::npos;
  if (r.IsZero()) {
    if (CompareMagnitudes(text, "0") == 0 || CompareMagnitudes(text, Exact(std::ldexp(1.0, -129))) <= 0)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << text << " gave 0";
  }
  if (r.Negative() != negative) return testing::AssertionFailure() << text << " gave " << Show(r);
  const double magnitude = std::fabs(r.ToDouble());
  if (CompareMagnitudes(text, Exact(magnitude + HalfStepUp(r))) > 0 ||
      CompareMagnitudes(text, Exact(magnitude - HalfStepDown(r))) < 0)
    return testing::AssertionFailure() << text << " gave " << Show(r);
  return testing::AssertionSuccess();
}

TEST(TextToNumber, AcceptedForms) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {Case{"", 0}, Case{" 12", 12}, Case{"   -7", -7}, Case{"+3", 3}, Case{".5", 0.5},
                        Case{"-.5", -0.5}, Case{"5.", 5}, Case{".", 0}, Case{"1e3", 1000}, Case{"2.5E-2", 0.025},
                        Case{"-1.5e+2", -150}, Case{"0", 0}, Case{"-0", 0}, Case{"000123.4500", 123.45},
                        Case{"1e-63", 0}, Case{"1.7e38", 1.7e38},
                        Case{"0.0000000000000000000000000000000000000000001e40", 1e-3}}) {
    SCOPED_TRACE(c.text);
    const Real6 r = text::TextToNumber(c.text);
    EXPECT_EQ(r, Real6::Of(c.value)) << Show(r);
    if (std::string(c.text).find_first_of("eE") == std::string::npos) {
      EXPECT_TRUE(IsNearest(c.text[0] ? c.text : "0", r));
    }
  }
}

TEST(TextToNumber, RejectedForms) {
  for (const char* text : {"12 ", "1,5", "word", "-", "+", "E5", "e5", "1.2.3", "1e", "1e+", "1e64", "1e-64",
                           "2e38", "1e63", "--1", "1 2", "12a", ".e5", " ", "0x10", "1e1.5", "\t1"}) {
    EXPECT_EQ(text::TextToNumber(text), InvalidNumber) << '"' << text << '"';
  }
}

// Decimals lying just beside a point halfway between two six-byte reals are
// where converting through a double could round the wrong way.
TEST(TextToNumber, NearestAtHalfwayPoints) {
  const double one = 1.0, step = std::ldexp(1.0, -39);
  struct Case {
    double halfway;
    const char* tail;  // appended to the exact decimal of the halfway point
    double expected;
  };
  for (const Case& c : {Case{one + step / 2, "", one}, Case{one + step / 2, "0001", one + step},
                        Case{one + 1.5 * step, "", one + 2 * step}, Case{one + 1.5 * step, "-", one + step}}) {
    std::string text = Exact(c.halfway, 60);
    if (std::string(c.tail) == "-") {
      // Just below: the exact digits with the last nonzero one lowered and 9s after.
      text.erase(text.find_last_not_of('0') + 1);
      text.back() = static_cast<char>(text.back() - 1);
      text += "9999999";
    } else {
      text += c.tail;
    }
    SCOPED_TRACE(text);
    const Real6 r = text::TextToNumber(text);
    EXPECT_EQ(r.ToDouble(), Real6::Of(c.expected).ToDouble()) << Show(r);
    EXPECT_TRUE(IsNearest(text, r));
  }
  // Past the largest six-byte real: halfway to 2^127 and beyond is out of range.
  const double largest = std::ldexp(2.0 - step, 126);
  EXPECT_EQ(text::TextToNumber(Exact(largest, 0)).ToDouble(), largest);
  EXPECT_EQ(text::TextToNumber(Exact(largest + std::ldexp(step / 4, 126), 0)).ToDouble(), largest);
  EXPECT_EQ(text::TextToNumber(Exact(largest + std::ldexp(step / 2, 126), 0) + ".0001"), InvalidNumber);
}

TEST(TextToNumber, RandomLongDecimalsGiveTheNearest) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 25);
    for (int k = 0; k < digits; ++k) text.push_back(static_cast<char>('0' + random() % 10));
    const int exponent = static_cast<int>(random() % 70) - 45;
    // Written in fixed point so that the reference compares it directly.
    std::string fixed;
    const std::string sign = text.substr(0, text[0] == '-' ? 1 : 0);
    const std::string body = text.substr(sign.size());
    if (exponent >= 0) {
      fixed = body + std::string(static_cast<size_t>(exponent), '0');
    } else if (static_cast<size_t>(-exponent) < body.size()) {
      fixed = body.substr(0, body.size() + static_cast<size_t>(exponent)) + "." +
              body.substr(body.size() + static_cast<size_t>(exponent));
    } else {
      fixed = "0." + std::string(static_cast<size_t>(-exponent) - body.size(), '0') + body;
    }
    const Real6 r = text::TextToNumber(text + "e" + std::to_string(exponent));
    if (r == InvalidNumber) {
      EXPECT_GT(CompareMagnitudes(fixed, "170141183460469231731687303715884105727"), 0) << fixed;
      continue;
    }
    ASSERT_TRUE(IsNearest(sign + fixed, r));
    ASSERT_EQ(r, text::TextToNumber(sign + fixed));
  }
}

TEST(FormatNumber, Examples) {
  struct Case {
    double value;
    int width, decimals;
    const char* padded;
    const char* trimmed;
  };
  for (const Case& c : {
           Case{12.5, 10, 3, "    12.500", "12.5"},
           Case{100, 10, 2, "    100.00", "100"},
           Case{100, 10, 0, "       100", "100"},
           Case{0.004, 10, 2, "      0.00", "0"},
           Case{7, 4, 0, "   7", "7"},
           Case{2.5, 0, 2, "2.50", "2.5"},
           Case{2, 0, 2, "2.00", "2"},
           Case{10, 0, 1, "10.0", "10"},
           Case{-3.25, 0, 1, "-3.3", "-3.3"},
           Case{3.25, 0, 1, "3.3", "3.3"},
           Case{-2.5, 0, 0, "-3", "-3"},
           Case{0, 5, 0, "    0", "0"},
           Case{0, 0, 3, "0.000", "0"},
           Case{-0.004, 0, 2, "-0.00", "-0"},  // the sign of the value is kept
           Case{0.5, 20, 10, "        0.5000000000", "0.5"},
           Case{123456789012345, 0, 0, "123456789010000", "123456789010000"},
           Case{1.0 / 3, 0, 11, "0.33333333333", "0.33333333333"},
           Case{2.0 / 3, 0, 11, "0.66666666667", "0.66666666667"},
           Case{1.0 / 3, 0, 15, "0.33333333333", "0.33333333333"},  // at most 11 decimals
           Case{1.0 / 3, 20, 10, "        0.3333333333", "0.3333333333"},
           Case{99999999999.6, 0, 0, "100000000000", "100000000000"},
           Case{1e20, 0, 1, "100000000000000000000.0", "100000000000000000000"},
           Case{0.000001234567890123, 0, 11, "0.00000123457", "0.00000123457"},
           Case{0.000000000005, 0, 11, "0.00000000001", "0.00000000001"},
           Case{0.000000000004, 0, 11, "0.00000000000", "0"},
           Case{0.9996, 0, 3, "1.000", "1"},
           Case{-12, 6, -1, "   -12", "-12"},
           Case{1234.5, 2, 1, "1234.5", "1234.5"},  // never cut
           Case{-1.5, 300, 1, "", "-1.5"},  // padded up to a whole text, the digits kept
       }) {
    const Real6 value = Real6::Of(c.value);
    SCOPED_TRACE(testing::Message() << c.value << " width " << c.width << " decimals " << c.decimals);
    const std::string padded = c.width > 255 ? std::string(251, ' ') + c.trimmed : c.padded;
    EXPECT_EQ(text::FormatNumberPadded(value, c.width, c.decimals).Str(), padded);
    EXPECT_EQ(text::FormatNumber(value, c.width, c.decimals).Str(), c.trimmed);
  }
}

// Rounding goes through the 11 digits the value shows: the six-byte real
// nearest to 0.125 - 2^-40 shows as 0.12500000000, so with 2 decimals 0.13.
TEST(FormatNumber, RoundsTheElevenDigitsItShows) {
  const Real6 belowEighth = Real6::Of(0.125 - std::ldexp(1.0, -40));
  ASSERT_LT(belowEighth.ToDouble(), 0.125);
  EXPECT_EQ(text::FormatNumber(belowEighth, 0, 11).Str(), "0.125");
  EXPECT_EQ(text::FormatNumber(belowEighth, 0, 2).Str(), "0.13");
  EXPECT_EQ(text::FormatNumber(Real6::Of(std::ldexp(2.0 - std::ldexp(1.0, -39), 126)), 0, 0).Str(),
            "170141183460000000000000000000000000000");
  EXPECT_EQ(text::FormatNumber(Real6::Of(std::ldexp(1.0, -128)), 0, 11).Str(), "0");
}

// The reference: the exact digits from the C library, rounded half up to 11
// significant digits and then half up at the decimals, on strings.
std::string ReferencePadded(Real6 value, int width, int decimals) {
  std::string digits;  // significant digits of the magnitude ...
  int exponent = 0;    // ... as 0.digits * 10^exponent
  if (!value.IsZero()) {
    std::string e(400, '\0');
    e.resize(static_cast<size_t>(std::snprintf(e.data(), e.size(), "%.250e", std::fabs(value.ToDouble()))));
    digits = e.substr(0, 1) + e.substr(2, e.find('e') - 2);
    exponent = std::stoi(e.substr(e.find('e') + 1)) + 1;
  }
  const auto roundAt = [&](int keep) {  // keep the first `keep` digits, half up
    if (keep < 0) {
      digits.clear();
      return;
    }
    const bool up = static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep), '0');
    for (int i = keep - 1; up && i >= 0; --i) {
      if (digits[static_cast<size_t>(i)] < '9') {
        ++digits[static_cast<size_t>(i)];
        break;
      }
      digits[static_cast<size_t>(i)] = '0';
      if (i == 0) {
        digits.insert(0, "1");
        ++exponent;
      }
    }
    if (up && keep == 0) {
      digits = "1";
      ++exponent;
    }
  };
  if (!digits.empty()) roundAt(11);
  if (!digits.empty()) roundAt(exponent + decimals);
  // Fixed point from 0.digits * 10^exponent.
  std::string integer, fraction;
  for (int position = std::max(exponent, 1) - 1; position >= -decimals; --position) {
    const int index = exponent - 1 - position;
    const char d = index >= 0 && static_cast<size_t>(index) < digits.size() ? digits[static_cast<size_t>(index)] : '0';
    (position >= 0 ? integer : fraction).push_back(d);
  }
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  std::string text = (value.Negative() ? "-" : "") + integer + (decimals > 0 ? "." + fraction : "");
  if (text.size() < static_cast<size_t>(width)) text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
  return text;
}

Real6 RandomReal6(std::mt19937_64& random) {
  Real6::Bytes b;
  for (auto& byte : b) byte = static_cast<uint8_t>(random());
  switch (random() % 4) {
    case 0:  // anywhere in the range
      if (b[0] == 0) b[0] = 1;
      break;
    case 1:  // few binary digits, so that many values end on a 5
      return Real6::Of(std::ldexp(static_cast<double>(random() % 100000), static_cast<int>(random() % 20) - 16) *
                       (random() % 2 ? -1 : 1));
    default:  // where decimals and the 11 digits meet: about 1e-14 to 1e16
      b[0] = static_cast<uint8_t>(129 - 45 + random() % 100);
  }
  return Real6::FromBytes(b);
}

TEST(FormatNumber, AgreesWithReferenceAndReadsBack) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 4000; ++i) {
    const Real6 value = RandomReal6(random);
    for (int decimals = 0; decimals <= 11; ++decimals) {
      const int width = static_cast<int>(random() % 20);
      const std::string padded = text::FormatNumberPadded(value, width, decimals).Str();
      ASSERT_EQ(padded, ReferencePadded(value, width, decimals)) << Show(value) << " decimals " << decimals;
      // The written decimal reads back as the six-byte real nearest to it.
      ASSERT_TRUE(IsNearest(padded, text::TextToNumber(padded))) << Show(value);
      std::string trimmed = padded.substr(padded.find_first_not_of(' '));
      if (decimals > 0) trimmed.erase(trimmed.find_last_not_of('0') + 1);
      if (trimmed.back() == '.') trimmed.pop_back();
      ASSERT_EQ(text::FormatNumber(value, width, decimals).Str(), trimmed);
    }
  }
}

}  // namespace

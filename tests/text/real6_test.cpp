#include "text/real6.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using text::Real6;

TEST(Real6, InvalidNumberIsNearestToMinusPi) {
  EXPECT_NEAR(text::InvalidNumber.ToDouble(), -3.1415926535883, 1e-12);
  EXPECT_EQ(Real6::FromDouble(-M_PI), text::InvalidNumber);
}

TEST(Real6, KnownEncodings) {
  struct Case {
    double value;
    Real6::Bytes bytes;
  };
  for (const Case& c : {Case{0, {0, 0, 0, 0, 0, 0}}, Case{1, {0x81, 0, 0, 0, 0, 0}},
                        Case{-1, {0x81, 0, 0, 0, 0, 0x80}}, Case{0.5, {0x80, 0, 0, 0, 0, 0}},
                        Case{10, {0x84, 0, 0, 0, 0, 0x20}}, Case{-2.5, {0x82, 0, 0, 0, 0, 0xA0}}}) {
    auto r = Real6::FromDouble(c.value);
    ASSERT_TRUE(r) << c.value;
    EXPECT_EQ(r->Raw(), c.bytes) << c.value;
    EXPECT_EQ(r->ToDouble(), c.value);
  }
}

TEST(Real6, RoundsToNearestAndKeepsRange) {
  // 0.1 is not exact: the error is within half a unit of the 39-bit fraction.
  const double back = Real6::Of(0.1).ToDouble();
  EXPECT_LE(std::fabs(back - 0.1), std::ldexp(0.1, -40));
  // A value just below a power of two rounds up into the next exponent.
  EXPECT_EQ(Real6::Of(std::nextafter(2.0, 0.0)).ToDouble(), 2.0);
  EXPECT_FALSE(Real6::FromDouble(1e39));
  EXPECT_TRUE(Real6::FromDouble(1.7e38));
  EXPECT_FALSE(Real6::FromDouble(INFINITY));
  EXPECT_TRUE(Real6::FromDouble(1e-40)->IsZero());
  // Below the smallest six-byte real (2^-128) the nearer of it and 0.
  EXPECT_EQ(Real6::Of(-2.5e-39).ToDouble(), -std::ldexp(1.0, -128));
  EXPECT_TRUE(Real6::Of(std::ldexp(1.0, -129)).IsZero());
  EXPECT_TRUE(Real6::FromDouble(-5e-324)->IsZero());  // a subnormal double
  // Halfway between two reals (39 bits of fraction) goes to the even one.
  const double unit = std::ldexp(1.0, -39);
  for (const auto& [value, nearest] : std::vector<std::pair<double, double>>{
           {1 + unit / 2, 1},
           {1 + 3 * unit / 2, 1 + 2 * unit},
           {1 + unit / 2 + std::ldexp(1.0, -52), 1 + unit},
           {-(1 + 3 * unit / 2), -(1 + 2 * unit)},
           {2 - unit / 4, 2}}) {
    EXPECT_EQ(Real6::Of(value).ToDouble(), nearest) << value;
  }
  for (double v : {123456.789, -0.000123, 1.7e38, 3e-39, 99999999999.0}) {
    const double once = Real6::Of(v).ToDouble();
    EXPECT_EQ(Real6::Of(once).ToDouble(), once) << v;
  }
}

}  // namespace

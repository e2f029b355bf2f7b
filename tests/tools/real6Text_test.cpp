// Limits as the source writes them: the shortest decimal that compiles back
// to the same six bytes, and the raw form for bytes no decimal reaches.
#include <gtest/gtest.h>

#include <toml++/toml.h>

#include "inpc/real6Text.h"

namespace inpc_test {
namespace {

// What the compiler makes of a value written in the source.
std::optional<text::Real6> Compiled(const std::string& written) {
  const toml::table t = toml::parse("x = " + written + "\n");
  const toml::node& n = *t.get("x");
  if (n.is_string()) return inpc::ParseRawReal6(n.as_string()->get());
  return text::Real6::FromDouble(n.is_integer() ? static_cast<double>(n.as_integer()->get()) : n.as_floating_point()->get());
}

TEST(Real6Text, ShortestDecimalThatComesBack) {
  const struct {
    text::Real6 value;
    const char* text;
  } cases[] = {
      {text::Real6::Of(100), "100"},
      {text::Real6::Of(-40), "-40"},
      {text::Real6::Of(0.5), "0.5"},
      {text::Real6::Of(0.1), "0.1"},
      {text::Real6::Of(92900), "92900"},
      {text::Real6::Of(1e30), "1e+30"},
      {text::Real6::Of(1.5e-7), "1.5e-07"},
      {text::Real6::Of(123456789012.0), "123456789012"},
      {text::Real6::FromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), nullptr},  // the largest
      {text::Real6::FromBytes({0x01, 0, 0, 0, 0, 0}), nullptr},                 // the smallest
      {text::Real6::FromBytes({0x81, 0x01, 0, 0, 0, 0}), nullptr},              // 1 and the last mantissa bit
      {text::Real6::FromBytes({0xC0, 0x12, 0x34, 0x56, 0x78, 0x1A}), nullptr},  // an integer beyond 15 digits
      {text::Real6::FromBytes({0, 1, 2, 3, 4, 5}), "\"0x00 01 02 03 04 05\""},
      {text::Real6::FromBytes({0, 0, 0, 0, 0, 0x80}), "\"0x00 00 00 00 00 80\""},
  };
  for (const auto& c : cases) {
    const std::string written = inpc::Real6ToSource(c.value);
    SCOPED_TRACE(written);
    if (c.text) {
      EXPECT_EQ(written, c.text);
    }
    const auto back = Compiled(written);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Raw(), c.value.Raw());
  }
}

TEST(Real6Text, RawFormNeedsSixWholeBytes) {
  EXPECT_TRUE(inpc::ParseRawReal6("0x810000000000").has_value());
  EXPECT_TRUE(inpc::ParseRawReal6("0X81 00 00_00 00 00").has_value());
  for (const char* bad : {"81 00 00 00 00 00", "0x81 00 00 00 00", "0x81 00 00 00 00 00 00", "0x8 10 00 00 00 00 0",
                          "0x81 00 00 00 00 0G"}) {
    EXPECT_FALSE(inpc::ParseRawReal6(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace inpc_test

#include "calc/evaluateFormula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kInvalid = "invalid";

struct FormulaCase {
  std::string formula;
  std::string result;  // kInvalid for an invalid formula
};

std::string Evaluated(const std::string& formula) {
  const auto result = calc::EvaluateFormula(formula);
  return result ? result->Str() : kInvalid;
}

TEST(EvaluateFormulaTest, FormulasAndTheirResults) {
  const FormulaCase cases[] = {
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"-3+5", "2"},
      {"10/4", "2.5"},
      {"8/4/2", "1"},
      {"2^3^2", "64"},  // (2^3)^2, not 2^9
      {"-2^2", "-4"},   // -(2^2)
      {"(-2)^2", "0"},  // a negative base gives 0
      {"2 + 3", "5"},
      {"2+3)", "5"},  // the rest is ignored
      {"2x", "2"},
      {"1e5", "1"},  // no exponent notation
      {"100", "100"},
      {"1/3", "0.3333333333"},
      {"0", "0"},
      {".5", "0.5"},
      {"5.", "5"},
      {".", "0"},
      {"2^(-1)", "0.5"},
      {"4^0.5", "2"},
      {"((((1+2))*((3))))", "9"},
      {"+(2-(3-(4-(5-6))))", "4"},
      {"--2", kInvalid},
      {"2*-3", kInvalid},
      {"*2", kInvalid},
      {"()", kInvalid},
      {"(2+3", kInvalid},
      {"", kInvalid},
      {"2+", kInvalid},
      {"2^-1", kInvalid},
      {"1/0", kInvalid},
      {"1/(2-2)", kInvalid},
      {"0^2", kInvalid},
      {"10^400", kInvalid},
      {"2^200", kInvalid},                                          // past the real format's 1.7e38
      {"1000000000000000000000000000000000000000", kInvalid},       // a 40-digit number
      {"10^38*10", kInvalid},                                       // too large on the way
      {"10^30*10^30/10^30", kInvalid},                               // the product is too large
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluated(c.formula), c.result) << "formula " << c.formula;
}

TEST(EvaluateFormulaTest, PrecisionOfTheRealFormatIsKept) {
  // Eleven significant digits survive the arithmetic and the result text.
  EXPECT_EQ(Evaluated("12345678.901+0.001"), "12345678.902");
  EXPECT_EQ(Evaluated("1/7*7"), "1");
  EXPECT_NEAR(*calc::EvaluateFormulaValue("2^0.5*2^0.5"), 2.0, 1e-12);
}

TEST(EvaluateFormulaTest, SeventyFourCharactersOfFormula) {
  std::string formula;
  for (int i = 0; i < 36; ++i) formula += "1+";
  formula += "10";
  ASSERT_EQ(formula.size(), 74u);
  EXPECT_EQ(Evaluated(formula), "46");
  // Blanks are taken out before anything is read.
  EXPECT_EQ(Evaluated("  ( 1 +  2 ) * 3  "), "9");
}

}  // namespace

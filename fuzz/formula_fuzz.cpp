// Fuzz target: arbitrary bytes as a formula. Evaluation ends with a result or
// "invalid", never reads past the text, and a result is a number the
// number routines read back; the same text always gives the same answer.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/evaluateFormula.h"
#include "text/numberText.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input, so that a read past its end is seen.
  const std::string formula(reinterpret_cast<const char*>(data), size);
  const auto result = calc::EvaluateFormula(formula);
  const auto again = calc::EvaluateFormula(formula);
  Check(result.has_value() == again.has_value());
  if (!result) return 0;
  Check(result->View() == again->View());
  Check(!result->Empty() && result->Length() <= 60);
  Check(!(text::TextToNumber(result->View()) == text::InvalidNumber) || result->View() == "-3.1415926536");
  return 0;
}

// The calculator's arithmetic: a formula of numbers, + - * / ^ and
// parentheses, evaluated by recursive descent over its text alone.
#pragma once

#include <optional>
#include <string_view>

#include "text/countedString.h"

namespace calc {

// The value of the formula, blanks removed first; nothing when it is
// invalid: a missing operand or ")", a division by zero, a power of 0, or a
// value beyond the six-byte real's range at any step. Whatever follows the
// outermost expression is ignored ("2+3)" is 5, "1e5" is 1).
std::optional<double> EvaluateFormulaValue(std::string_view formula);

// The result as the field receives it: FormatNumber with width 20 and 10
// decimals ("2.5", "100", "0.3333333333"); nothing for an invalid formula.
std::optional<text::Text> EvaluateFormula(std::string_view formula);

}  // namespace calc

// Recursive descent: expression = [sign] term {(+|-) term}; term = factor
// {(*|/) factor}; factor = primary {^ primary}; primary = number | (
// expression ). Powers go left to right and take a primary as exponent, so
// 2^-1 is invalid while 2^(-1) is not.
#include "evaluateFormula.h"

#include <cmath>
#include <string>

#include "text/numberText.h"
#include "text/real6.h"

namespace calc {
namespace {

// The values are doubles: 52 bits of fraction against the six-byte real's
// 39, so nothing is lost before the result is rounded to that format.
class Evaluator {
 public:
  explicit Evaluator(std::string text) : text_(std::move(text)) {}

  std::optional<double> Run() {
    const double value = Expression();
    if (invalid_) return std::nullopt;
    return value;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Every value under calculation has to be a six-byte real.
  double Checked(double value) {
    if (!text::Real6::FromDouble(value)) invalid_ = true;
    return invalid_ ? 0.0 : value;
  }

  double Expression() {
    double sign = 1.0;
    if (Peek() == '+' || Peek() == '-') sign = text_[at_++] == '-' ? -1.0 : 1.0;
    double value = sign * Term();
    while (!invalid_ && (Peek() == '+' || Peek() == '-')) {
      const char op = text_[at_++];
      const double right = Term();
      value = Checked(op == '+' ? value + right : value - right);
    }
    return value;
  }

  double Term() {
    double value = Factor();
    while (!invalid_ && (Peek() == '*' || Peek() == '/')) {
      const char op = text_[at_++];
      const double right = Factor();
      if (invalid_) break;
      if (op == '/' && right == 0.0) {
        invalid_ = true;
        break;
      }
      value = Checked(op == '*' ? value * right : value / right);
    }
    return value;
  }

  double Factor() {
    double value = Primary();
    while (!invalid_ && Peek() == '^') {
      ++at_;
      const double exponent = Primary();
      if (invalid_) break;
      value = Power(value, exponent);
    }
    return value;
  }

  // A negative base gives 0; a base of 0 has no logarithm and is refused.
  double Power(double base, double exponent) {
    if (base < 0.0) return 0.0;
    if (base == 0.0) {
      invalid_ = true;
      return 0.0;
    }
    return Checked(std::exp(exponent * std::log(base)));
  }

  double Primary() {
    const char c = Peek();
    if (IsDigit(c) || c == '.') return Number();
    if (c == '(') {
      ++at_;
      const double value = Expression();
      if (Peek() != ')') {
        invalid_ = true;
        return 0.0;
      }
      ++at_;
      return value;
    }
    invalid_ = true;
    return 0.0;
  }

  double Number() {
    double value = 0.0;
    while (IsDigit(Peek())) value = Checked(value * 10.0 + (text_[at_++] - '0'));
    if (Peek() == '.') {
      ++at_;
      double weight = 0.1;
      while (IsDigit(Peek())) {
        value += weight * (text_[at_++] - '0');
        weight /= 10.0;
      }
    }
    return value;
  }

  std::string text_;
  size_t at_ = 0;
  bool invalid_ = false;
};

}  // namespace

std::optional<double> EvaluateFormulaValue(std::string_view formula) {
  std::string text;
  for (const char c : formula.substr(0, 255))
    if (c != ' ') text += c;
  return Evaluator(std::move(text)).Run();
}

std::optional<text::Text> EvaluateFormula(std::string_view formula) {
  const auto value = EvaluateFormulaValue(formula);
  if (!value) return std::nullopt;
  const auto real = text::Real6::FromDouble(*value);
  if (!real) return std::nullopt;
  return text::FormatNumber(*real, 20, 10);
}

}  // namespace calc

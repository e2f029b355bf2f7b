// Case and blank handling of texts.
#include "textRoutines.h"

#include <algorithm>

namespace text {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <char (*Convert)(char)>
Text Converted(std::string_view text) {
  Text result(text);
  for (size_t i = 0; i < result.Length(); ++i) result.Set(i, Convert(static_cast<char>(result.At(i))));
  return result;
}

}  // namespace

Text UpperCase(std::string_view text) { return Converted<Upper>(text); }
Text LowerCase(std::string_view text) { return Converted<Lower>(text); }

Text Capitalise(std::string_view text) {
  Text result = LowerCase(text);
  if (!result.Empty()) result.Set(0, Upper(static_cast<char>(result.At(0))));
  return result;
}

Text TrimRight(std::string_view text, char character) {
  const size_t last = text.find_last_not_of(character);
  return Text(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

Text TrimLeft(std::string_view text, char character) {
  const size_t first = text.find_first_not_of(character);
  return Text(first == std::string_view::npos ? std::string_view{} : text.substr(first));
}

Text RepeatChar(char character, int count) {
  Text result;
  for (int i = 0; i < std::min(count, static_cast<int>(Text::kCapacity)); ++i) result.Append(character);
  return result;
}

}  // namespace text

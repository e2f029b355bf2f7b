/*
 * Splits the text of an input data file into cards, closing a line at each line end and cutting it
 * at its slashes, and turns single values into numbers.
 */
#include "cardLines.h"

#include <cstdlib>
#include <string_view>

namespace democalc {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<Card> ReadCards(const std::string& text) {
  std::vector<Card> cards;
  std::string line;
  int number = 0;
  auto take = [&] {
    ++number;
    if (line.empty() || line.starts_with("CC/")) return;
    Card card{line.substr(0, line.find('/')), {}, number};
    for (size_t at = line.find('/'); at != std::string::npos;) {
      const size_t next = line.find('/', at + 1);
      // Empty values are kept, so positions hold: AB/ 1 //X gives the values 1, empty and X.
      card.values.push_back(Trimmed(std::string_view(line).substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1)));
      at = next;
    }
    cards.push_back(std::move(card));
  };
  for (size_t i = 0; i < text.size() && text[i] != '\x1a'; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    take();
    line.clear();
    // CR LF counts as one line end, or the line numbers would run ahead.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  if (!line.empty()) take();
  return cards;
}

std::optional<double> CardNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Text left after the number, as in 12X, makes the whole value no number.
  if (end == text.c_str() || *end != '\0') return std::nullopt;
  return value;
}

}  // namespace democalc

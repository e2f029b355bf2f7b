#include "packedBlanks.h"

#include <string>

namespace description {

void ExpandPackedBlanks(ui::Text& text) {
  std::string s(text.View());
  // The length grows as blanks go in, and the loop looks at it every time.
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    const auto c = static_cast<uint8_t>(s[i]);
    if (c < 128) continue;
    s[i] = static_cast<char>(c - 128);
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(i) + 1, ' ');
    if (s.size() > ui::Text::kCapacity) s.resize(ui::Text::kCapacity);
    ++i;  // the inserted blank is not looked at
  }
  text.Assign(s);
}

ui::Text ExpandedText(std::string_view stored) {
  ui::Text text(stored);
  ExpandPackedBlanks(text);
  return text;
}

std::optional<ui::Text> StoreText(std::string_view text, bool pack) {
  if (text.size() > ui::Text::kCapacity) return std::nullopt;
  std::string out;
  for (size_t j = 0; j < text.size(); ++j) {
    const auto c = static_cast<uint8_t>(text[j]);
    const bool last = j + 1 == text.size();
    if (c >= 128 && !last) return std::nullopt;
    if (pack && c < 128 && j + 2 < text.size() && text[j + 1] == ' ') {
      out.push_back(static_cast<char>(c | 0x80));
      ++j;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return ui::Text(out);
}

}  // namespace description

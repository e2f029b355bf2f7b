#include "windowConsole.h"

#include <array>
#include <vector>

#include "cp437.h"

namespace platform {
namespace {

using Line = std::array<uint8_t, VideoMemory::kColumns>;

Line BlankLine() {
  Line line;
  line.fill(' ');
  return line;
}

// The length of an escape sequence at the front of `text` (ESC included):
// CSI up to its final byte, OSC up to BEL or ST, else ESC and one byte.
size_t EscapeLength(std::string_view text) {
  if (text.size() < 2) return text.size();
  if (text[1] == '[') {
    size_t i = 2;
    while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7E)) ++i;
    return std::min(i + 1, text.size());
  }
  if (text[1] == ']') {
    for (size_t i = 2; i < text.size(); ++i) {
      if (text[i] == '\a') return i + 1;
      if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '\\') return i + 2;
    }
    return text.size();
  }
  return 2;
}

}  // namespace

void LayOutConsoleText(std::string_view output, VideoMemory& screen) {
  std::vector<Line> lines{BlankLine()};
  int column = 0;
  auto put = [&](uint8_t byte) {
    if (column == VideoMemory::kColumns) {
      lines.push_back(BlankLine());
      column = 0;
    }
    lines.back()[static_cast<size_t>(column++)] = byte;
  };
  while (!output.empty()) {
    const char c = output.front();
    if (c == '\x1b') {
      output.remove_prefix(EscapeLength(output));
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
      const auto decoded = DecodeUtf8(output);
      const size_t used = decoded ? static_cast<size_t>(decoded->length) : 1;
      const auto byte = decoded ? UnicodeToCp437(decoded->codePoint) : std::nullopt;
      put(byte.value_or('?'));
      output.remove_prefix(used);
      continue;
    }
    output.remove_prefix(1);
    switch (c) {
      case '\n':
        lines.push_back(BlankLine());
        column = 0;
        break;
      case '\r': column = 0; break;
      case '\t':
        do put(' ');
        while (column % 8 != 0 && column < VideoMemory::kColumns);
        break;
      case '\b':
        if (column > 0) --column;
        break;
      default:
        if (static_cast<unsigned char>(c) >= 0x20) put(static_cast<uint8_t>(c));
        break;
    }
  }
  // A last line left empty by the final line feed is where the cursor
  // waits, not a line of output.
  if (column == 0 && lines.size() > 1 && lines.back() == BlankLine()) lines.pop_back();
  const int rows = screen.Rows();
  const size_t first = lines.size() > static_cast<size_t>(rows) ? lines.size() - static_cast<size_t>(rows) : 0;
  for (int row = 1; row <= rows; ++row) {
    const size_t at = first + static_cast<size_t>(row - 1);
    const Line line = at < lines.size() ? lines[at] : BlankLine();
    for (int col = 1; col <= VideoMemory::kColumns; ++col)
      screen.Put(col, row, line[static_cast<size_t>(col - 1)], VideoMemory::kClearAttr);
  }
}

}  // namespace platform

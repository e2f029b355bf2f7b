// Writing, reading and comparing screen dumps.
#include "screenDump.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cp437.h"

namespace platform {
namespace {

// Turns the contents of video memory into text and back, and reports where two screens differ.
// CaptureScreen splits the memory into characters and attributes; FormatScreenDump writes these as
// a header, text rows, a legend and an attribute map. ParseScreenDump reads the same parts in the
// same order by cutting lines off the front of its view, and gives nothing at the first part that
// does not fit. CompareScreens works on two dumps, whether captured or parsed.
constexpr std::string_view kSymbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kColumns = VideoMemory::kColumns;

// Applied when a cell is written or compared, not when it is captured: a captured dump can still
// hold byte 0 where its parsed text holds a blank, so operator== may tell apart two dumps that
// CompareScreens finds alike.
uint8_t Blanked(uint8_t c) noexcept { return c == 0 ? ' ' : c; }

// Moves the caller's view past the line it returns. The last line needs no '\n', and a '\r' before
// the break is dropped, so dumps saved with CR LF line ends read the same.
std::string_view NextLine(std::string_view& text) {
  const size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Takes both cases, though Hex writes capitals; -1 marks a character that is no hex digit.
int HexValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string Hex(uint8_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

std::string Printable(uint8_t c) { return std::string(Cp437ToUtf8(Blanked(c))); }

}  // namespace

ScreenDump CaptureScreen(const VideoMemory& video) {
  ScreenDump dump;
  dump.mode = video.Mode();
  dump.rows = video.Rows();
  const auto bytes = video.Bytes();
  dump.characters.reserve(bytes.size() / 2);
  dump.attributes.reserve(bytes.size() / 2);
  // Each cell is two bytes, the character and then its attribute. Testing i + 1 keeps the second
  // read inside the span.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    dump.characters.push_back(bytes[i]);
    dump.attributes.push_back(bytes[i + 1]);
  }
  return dump;
}

// Needs rows x 80 entries in both vectors, as the cells are indexed without a check.
std::string FormatScreenDump(const ScreenDump& dump) {
  std::string out = "screen mode " + std::to_string(dump.mode) + ", " + std::to_string(dump.rows) + " rows\n";
  const size_t cells = static_cast<size_t>(dump.rows) * kColumns;
  for (int row = 0; row < dump.rows; ++row) {
    std::string line;
    for (int c = 0; c < kColumns; ++c)
      line += Cp437ToUtf8(Blanked(dump.characters[static_cast<size_t>(row * kColumns + c)]));
    // For a row of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so the whole
    // line is erased and an empty one is written.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
  }

  std::array<int, 256> symbolOf{};
  symbolOf.fill(-1);
  std::string legend;
  int used = 0;
  // The scan stops once a 63rd attribute turns up, because the map can then no longer use symbols.
  // That one gets number 62, which has no symbol, and so stays out of the legend; used is then 63
  // and hex is chosen. With exactly 62 the symbols still suffice.
  for (size_t i = 0; i < cells && used <= static_cast<int>(kSymbols.size()); ++i) {
    int& symbol = symbolOf[dump.attributes[i]];
    if (symbol >= 0) continue;
    symbol = used++;
    if (symbol < static_cast<int>(kSymbols.size()))
      legend += std::string(" ") + kSymbols[static_cast<size_t>(symbol)] + "=" + Hex(dump.attributes[i]);
  }
  const bool hex = used > static_cast<int>(kSymbols.size());
  out += hex ? "attributes hex\n" : "attributes" + legend + "\n";
  for (int row = 0; row < dump.rows; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      const uint8_t attr = dump.attributes[static_cast<size_t>(row * kColumns + c)];
      if (hex)
        out += Hex(attr);
      else
        out += kSymbols[static_cast<size_t>(symbolOf[attr])];
    }
    out += '\n';
  }
  return out;
}

std::optional<ScreenDump> ParseScreenDump(std::string_view text) {
  ScreenDump dump;
  {
    const std::string header(NextLine(text));
    char tail = 0;
    // The tail catches a character after "rows": the count is then 3 instead of 2 and the header
    // is refused.
    if (std::sscanf(header.c_str(), "screen mode %d, %d rows%c", &dump.mode, &dump.rows, &tail) != 2)
      return std::nullopt;
    // Checked before the vectors are sized, so a negative or huge row count never reaches the
    // allocation.
    if (dump.rows < 1 || dump.rows > VideoMemory::kMaxRows) return std::nullopt;
  }
  const size_t cells = static_cast<size_t>(dump.rows) * kColumns;
  // Filling with blanks first restores the trailing blanks that FormatScreenDump leaves off.
  dump.characters.assign(cells, ' ');
  dump.attributes.assign(cells, 0);
  for (int row = 0; row < dump.rows; ++row) {
    // Tells a missing row from an empty one: a blank row still has its line break in the text.
    if (text.empty()) return std::nullopt;
    std::string_view line = NextLine(text);
    for (int c = 0; !line.empty(); ++c) {
      const auto decoded = DecodeUtf8(line);
      // The column test comes before the store, so an 81st character refuses the dump and does not
      // spill into the next row.
      if (!decoded || c >= kColumns) return std::nullopt;
      const auto byte = UnicodeToCp437(decoded->codePoint);
      if (!byte) return std::nullopt;
      dump.characters[static_cast<size_t>(row * kColumns + c)] = *byte;
      line.remove_prefix(static_cast<size_t>(decoded->length));
    }
  }

  std::string_view legendLine = NextLine(text);
  constexpr std::string_view kAttributes = "attributes";
  if (legendLine.substr(0, kAttributes.size()) != kAttributes) return std::nullopt;
  legendLine.remove_prefix(kAttributes.size());
  // Cannot be mistaken for a legend, whose entries take five characters each.
  const bool hex = legendLine == " hex";
  std::array<int, 128> attrOf{};
  attrOf.fill(-1);
  if (!hex) {
    // " s=HH" entries
    while (!legendLine.empty()) {
      if (legendLine.size() < 5 || legendLine[0] != ' ' || legendLine[2] != '=') return std::nullopt;
      const unsigned char symbol = static_cast<unsigned char>(legendLine[1]);
      const int high = HexValue(legendLine[3]), low = HexValue(legendLine[4]);
      if (symbol >= attrOf.size() || high < 0 || low < 0) return std::nullopt;
      // For example " b=4E" stores 4 x 16 + 14 = 78 under 'b'. A symbol listed twice keeps its
      // last value.
      attrOf[symbol] = high * 16 + low;
      legendLine.remove_prefix(5);
    }
  }
  for (int row = 0; row < dump.rows; ++row) {
    if (text.empty()) return std::nullopt;
    const std::string_view line = NextLine(text);
    // Unlike the text rows, a map row must have its full width: 80 symbols or 160 hex digits.
    if (line.size() != static_cast<size_t>(hex ? 2 * kColumns : kColumns)) return std::nullopt;
    for (int c = 0; c < kColumns; ++c) {
      int attr = -1;
      if (hex) {
        const int high = HexValue(line[static_cast<size_t>(2 * c)]),
                  low = HexValue(line[static_cast<size_t>(2 * c + 1)]);
        if (high >= 0 && low >= 0) attr = high * 16 + low;
      } else {
        const unsigned char symbol = static_cast<unsigned char>(line[static_cast<size_t>(c)]);
        if (symbol < attrOf.size()) attr = attrOf[symbol];
      }
      // Still -1 when a hex digit is bad or the symbol has no legend entry.
      if (attr < 0) return std::nullopt;
      dump.attributes[static_cast<size_t>(row * kColumns + c)] = static_cast<uint8_t>(attr);
    }
  }
  return dump;
}

std::string CompareScreens(const ScreenDump& expected, const ScreenDump& actual, int maxLines) {
  if (expected.mode != actual.mode || expected.rows != actual.rows) {
    return "expected mode " + std::to_string(expected.mode) + " with " + std::to_string(expected.rows) +
           " rows, got mode " + std::to_string(actual.mode) + " with " + std::to_string(actual.rows) +
           " rows\n";
  }
  std::string out;
  int differences = 0;
  // Bounds the loop by the characters alone, so each dump must hold as many attributes as
  // characters.
  const size_t cells = std::min(expected.characters.size(), actual.characters.size());
  for (size_t i = 0; i < cells; ++i) {
    const uint8_t ec = Blanked(expected.characters[i]), ac = Blanked(actual.characters[i]);
    const uint8_t ea = expected.attributes[i], aa = actual.attributes[i];
    if (ec == ac && ea == aa) continue;
    // Differences past the limit are still counted, for the total in the last line.
    if (++differences > maxLines) continue;
    // Rows and columns are counted from 1: cell 165 is row 165 / 80 + 1 = 3, column 165 % 80 + 1 =
    // 6.
    out += "row " + std::to_string(i / kColumns + 1) + " column " + std::to_string(i % kColumns + 1) +
           ": expected '" + Printable(ec) + "' " + Hex(ea) + ", got '" + Printable(ac) + "' " + Hex(aa) +
           "\n";
  }
  if (differences > maxLines) out += std::to_string(differences) + " cells differ in all\n";
  return out;
}

}  // namespace platform

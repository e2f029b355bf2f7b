// Reads the text screen back from a picture of the window: each cell's dots
// are matched against the font table, so that a cell reads as a character
// only when it is drawn exactly as the table draws it, in two colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windowFont.h"
#include "platform/windowGeometry.h"
#include "xvfbServer.h"

namespace window_test {

struct ReadCell {
  uint8_t character = 0;  // '?' where no glyph fits
  uint32_t foreground = 0;
  uint32_t background = 0;
};

// The cells of a picture of `rows` rows placed at `place` within the shot
// (whose origin is the window's); rows 1-based as the screen's.
class CellReader {
 public:
  CellReader(const Shot& shot, const platform::PictureRect& place, int rows) : shot_(shot), place_(place), rows_(rows) {}

  ReadCell Cell(int column, int row) const {
    const int cellHeight = rows_ > 25 ? 8 : 16;
    auto dot = [&](int x, int y) {
      return shot_.At(shot_.x + place_.x + ((column - 1) * 8 + x) * place_.scale,
                      shot_.y + place_.y + ((row - 1) * cellHeight + y) * place_.scale);
    };
    // Printable ASCII first, so that a blank reads as a blank, not as a
    // full block in the other colour.
    for (int pass = 0; pass < 2; ++pass) {
      for (int c = 0; c < 256; ++c) {
        const bool ascii = c >= 32 && c < 127;
        if ((pass == 0) != ascii) continue;
        const auto glyph = platform::GlyphRows(static_cast<uint8_t>(c), cellHeight);
        bool haveOn = false, haveOff = false, fits = true;
        uint32_t on = 0, off = 0;
        for (int y = 0; y < cellHeight && fits; ++y) {
          for (int x = 0; x < 8 && fits; ++x) {
            const uint32_t colour = dot(x, y);
            if (glyph[static_cast<size_t>(y)] & (0x80 >> x)) {
              if (!haveOn) on = colour, haveOn = true;
              fits = colour == on;
            } else {
              if (!haveOff) off = colour, haveOff = true;
              fits = colour == off;
            }
          }
        }
        if (fits && (!haveOn || !haveOff || on != off)) return {static_cast<uint8_t>(c), on, off};
      }
    }
    return {'?', 0, 0};
  }

  // Columns `from` to `to` of a row as text (code page 437 bytes).
  std::string Text(int row, int from = 1, int to = 80) const {
    std::string text;
    for (int column = from; column <= to; ++column) text += static_cast<char>(Cell(column, row).character);
    return text;
  }
  std::string Screen() const {
    std::string all;
    for (int row = 1; row <= rows_; ++row) all += Text(row) + "\n";
    return all;
  }

 private:
  const Shot& shot_;
  platform::PictureRect place_;
  int rows_;
};

}  // namespace window_test

// The code page 437 font of the window display: 8 dots wide, 16 rows for the
// 25-row screen and 8 for the 43- and 50-row ones; bit 7 of a row is the
// leftmost dot. The table is generated (scripts/make-font-table.py).
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// The rows of a byte's glyph in a cell of that height (16, or 8).
std::span<const uint8_t> GlyphRows(uint8_t byte, int cellHeight) noexcept;

}  // namespace platform

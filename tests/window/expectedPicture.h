// The colour a dot of the text screen should have, worked out from the font
// table and the attribute's look alone, for comparing pictures with it.
#pragma once

#include <cstdint>

#include "platform/videoMemory.h"
#include "platform/windowFont.h"
#include "platform/windowPicture.h"

namespace window_test {

// Dot (x, y) of cell (column, row), 0-based within the cell; the text
// cursor where video memory shows it, unless in its off phase.
inline uint32_t ExpectedDot(const platform::VideoMemory& video, int column, int row, int x, int y, bool blinkOff,
                            bool cursorOff = false) {
  const int cellHeight = platform::CellHeight(video.Rows());
  const platform::CellLook look = platform::LookOf(video.Mode(), video.AttrAt(column, row), blinkOff);
  const auto glyph = platform::GlyphRows(video.CharAt(column, row), cellHeight);
  const bool dot = !look.glyphHidden &&
                   ((glyph[static_cast<size_t>(y)] & (0x80 >> x)) || (look.underline && y == cellHeight - 2));
  const platform::TextCursor& cursor = video.Cursor();
  const int cursorFrom = platform::CursorFirstLine(cellHeight);
  const bool underCursor = cursor.shown && !cursorOff && cursor.column == column && cursor.row == row &&
                           y >= cursorFrom && y < cursorFrom + platform::kCursorLines;
  return dot || underCursor ? look.foreground : look.background;
}

}  // namespace window_test

#include "windowPicture.h"

#include "windowFont.h"

namespace platform {

CellLook LookOf(int mode, uint8_t attr, bool blinkOff) noexcept {
  CellLook look;
  const bool blink = (attr & 0x80) != 0;
  if (mode == 7) {
    // The monochrome adapter: black and no glyph for foreground and
    // background 0, black on grey for background 7 and foreground 0,
    // underlined for foreground 1, bright for bit 3, grey otherwise.
    const int foreground = attr & 0x07;
    const int background = (attr >> 4) & 0x07;
    const uint32_t ink = (attr & 0x08) ? kTextColours[15] : kTextColours[7];
    if (foreground == 0 && background == 0) {
      look.foreground = look.background = kTextColours[0];
      look.glyphHidden = true;
      return look;
    }
    if (background == 7 && foreground == 0) {
      look.foreground = kTextColours[0];
      look.background = ink;
    } else {
      look.foreground = ink;
      look.background = kTextColours[0];
      look.underline = foreground == 1 && background == 0;
    }
  } else {
    look.foreground = kTextColours[attr & 0x0F];
    look.background = kTextColours[(attr >> 4) & 0x07];
  }
  if (blink && blinkOff) {
    look.glyphHidden = true;
    look.underline = false;
  }
  return look;
}

void WindowPicture::Resize(int rows) {
  rows_ = rows;
  cellHeight_ = CellHeight(rows);
  pixels_.assign(static_cast<size_t>(kWidth) * static_cast<size_t>(rows_ * cellHeight_), kTextColours[0]);
  Invalidate();
}

bool WindowPicture::Update(const VideoMemory& video, const MouseDriver& mouse, bool blinkOff, bool cursorOff) noexcept {
  if (video.Rows() != rows_) Resize(video.Rows());
  const bool pointer = mouse.PointerVisible() && mouse.PointerPlaced();
  const int pointerColumn = pointer ? mouse.PointerColumn() : 0;
  const int pointerRow = pointer ? mouse.PointerRow() : 0;
  const TextCursor cursor = video.Cursor();
  const bool cursorShown = cursor.shown && !cursorOff;
  const auto bytes = video.Bytes();
  const int mode = video.Mode();
  int firstRow = 0, lastRow = 0;  // 1-based rows of cells drawn again
  bool anyBlinking = false;
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= VideoMemory::kColumns; ++column) {
      const size_t at = static_cast<size_t>((row - 1) * VideoMemory::kRowBytes + (column - 1) * 2);
      uint16_t word = static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
      if (column == pointerColumn && row == pointerRow)
        word = static_cast<uint16_t>((word & mouse.ScreenMask()) ^ mouse.CursorMask());
      const uint8_t character = static_cast<uint8_t>(word & 0xFF);
      const uint8_t attr = static_cast<uint8_t>(word >> 8);
      const bool blinks = (attr & 0x80) != 0;
      anyBlinking = anyBlinking || blinks;
      const bool cursorHere = cursorShown && column == cursor.column && row == cursor.row;
      const uint32_t shown = static_cast<uint32_t>(mode) << 24 | static_cast<uint32_t>(cursorHere) << 17 |
                             static_cast<uint32_t>(blinks && blinkOff) << 16 | word;
      uint32_t& shadow = shadow_[static_cast<size_t>((row - 1) * VideoMemory::kColumns + column - 1)];
      if (shadow == shown) continue;
      shadow = shown;
      DrawCell(column, row, character, LookOf(mode, attr, blinkOff), cursorHere);
      if (firstRow == 0) firstRow = row;
      lastRow = row;
    }
  }
  anyBlinking_ = anyBlinking;
  changedFrom_ = firstRow == 0 ? 0 : (firstRow - 1) * cellHeight_;
  changedTo_ = firstRow == 0 ? 0 : lastRow * cellHeight_;
  return firstRow != 0;
}

void WindowPicture::DrawCell(int column, int row, uint8_t character, const CellLook& look, bool cursor) noexcept {
  const auto glyph = GlyphRows(character, cellHeight_);
  const int cursorFrom = cursor ? CursorFirstLine(cellHeight_) : cellHeight_;
  uint32_t* line = &pixels_[static_cast<size_t>((row - 1) * cellHeight_) * kWidth + static_cast<size_t>(column - 1) * 8];
  for (int y = 0; y < cellHeight_; ++y, line += kWidth) {
    uint8_t dots = look.glyphHidden ? 0 : glyph[static_cast<size_t>(y)];
    if (look.underline && y == cellHeight_ - 2) dots = 0xFF;
    if (y >= cursorFrom && y < cursorFrom + kCursorLines) dots = 0xFF;
    for (int x = 0; x < 8; ++x) line[x] = (dots & (0x80 >> x)) ? look.foreground : look.background;
  }
}

}  // namespace platform

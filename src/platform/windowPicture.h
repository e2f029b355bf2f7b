// The picture of the text mode as the window shows it: 640 dots wide, a cell
// 8 x 16 dots on the 25-row screen and 8 x 8 on the 43- and 50-row ones, in
// the sixteen colours of the adapter (shades of grey in mode 7), drawn from
// the font table. Kept as 32-bit pixels (0xAARRGGBB); only the cells that
// look different from the last picture are drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "mouseDriver.h"
#include "videoMemory.h"

namespace platform {

// The adapter's colours, 0 black to 15 bright white, as 0xFFRRGGBB.
inline constexpr std::array<uint32_t, 16> kTextColours = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// Dots per cell row: 16 on the 25-row screen, 8 on the taller ones.
constexpr int CellHeight(int rows) noexcept { return rows > 25 ? 8 : 16; }

// The dot rows of a cell the text cursor's underline covers, [first,
// first + 2): the adapter's cursor shape, scan lines 13 and 14 of the 16-dot
// cell and 6 and 7 of the 8-dot one.
constexpr int CursorFirstLine(int cellHeight) noexcept { return cellHeight > 8 ? 13 : 6; }
inline constexpr int kCursorLines = 2;

// How a cell looks: its two colours and whether its glyph is underlined
// (mode 7's foreground 1) or hidden (blinking, in the off phase).
struct CellLook {
  uint32_t foreground = kTextColours[7];
  uint32_t background = kTextColours[0];
  bool underline = false;
  bool glyphHidden = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The look of an attribute in a mode; `blinkOff`: blinking cells are in the
// half of their period that shows only the background.
CellLook LookOf(int mode, uint8_t attr, bool blinkOff) noexcept;

class WindowPicture {
 public:
  static constexpr int kWidth = VideoMemory::kColumns * 8;
  // Blinking cells change every this many milliseconds, as on the adapter
  // (16 frames of its 70 Hz).
  static constexpr int kBlinkHalfPeriodMs = 229;
  // The text cursor blinks twice as fast (8 frames on, 8 off).
  static constexpr int kCursorHalfPeriodMs = 114;

  WindowPicture() { Resize(25); }

  // Brings the picture up to date with video memory and the mouse pointer
  // (drawn as the driver's text cursor, like the terminal's); true when any
  // dot changed. The text cursor, where video memory shows it, is an
  // underline in its cell's foreground colour, left out while `cursorOff`.
  bool Update(const VideoMemory& video, const MouseDriver& mouse, bool blinkOff, bool cursorOff = false) noexcept;
  // The next update draws every cell.
  void Invalidate() noexcept { shadow_.fill(kUnknown); }
  // Whether any cell of the last update blinks (so that the display knows
  // to present again when the phase turns).
  bool AnyBlinking() const noexcept { return anyBlinking_; }

  // The rows of dots the last update changed, [first, last); empty when none.
  int ChangedFrom() const noexcept { return changedFrom_; }
  int ChangedTo() const noexcept { return changedTo_; }

  int Width() const noexcept { return kWidth; }
  int Height() const noexcept { return rows_ * cellHeight_; }
  int Rows() const noexcept { return rows_; }
  int CellHeightDots() const noexcept { return cellHeight_; }
  const uint32_t* Pixels() const noexcept { return pixels_.data(); }

 private:
  static constexpr uint32_t kUnknown = 0xFFFFFFFF;
  void Resize(int rows);
  void DrawCell(int column, int row, uint8_t character, const CellLook& look, bool cursor) noexcept;

  int rows_ = 0;
  int cellHeight_ = 16;
  bool anyBlinking_ = false;
  int changedFrom_ = 0;
  int changedTo_ = 0;
  std::vector<uint32_t> pixels_;
  // What each cell shows: mode, cursor, blink phase, attribute and character.
  std::array<uint32_t, VideoMemory::kColumns * VideoMemory::kMaxRows> shadow_{};
};

}  // namespace platform

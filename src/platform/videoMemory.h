// Text video memory: 80 columns by up to 50 rows, two bytes a cell (code page
// 437 character, attribute), addressed exactly as the program addresses the
// adapter's memory. Displays present it; nothing else reaches the terminal.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// The adapter's text cursor: the cell it stands on (1-based) and whether it
// shows. Only the program's line input shows it; the screens drawn straight
// into video memory leave it hidden.
struct TextCursor {
  int column = 1;
  int row = 1;
  bool shown = false;
  friend bool operator==(const TextCursor&, const TextCursor&) = default;
};

class VideoMemory {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kMaxRows = 50;
  static constexpr int kRowBytes = kColumns * 2;
  static constexpr uint8_t kClearAttr = 0x07;

  VideoMemory() noexcept { Clear(); }

  // Text modes 2, 3 (colour) and 7 (monochrome adapter). Setting a mode
  // clears the screen and brings back 25 rows, as the BIOS does.
  void SetMode(int mode) noexcept;
  // The tall text screen of the report viewer: 25, 43 or 50 rows; clears.
  void SetRows(int rows) noexcept;

  int Mode() const noexcept { return mode_; }
  int Rows() const noexcept { return rows_; }
  // 0xB000 on the monochrome adapter, else 0xB800.
  uint16_t Segment() const noexcept { return mode_ == 7 ? 0xB000 : 0xB800; }

  // The bytes of the current screen: Rows() x 160.
  std::span<uint8_t> Bytes() noexcept { return {bytes_.data(), static_cast<size_t>(rows_ * kRowBytes)}; }
  std::span<const uint8_t> Bytes() const noexcept {
    return {bytes_.data(), static_cast<size_t>(rows_ * kRowBytes)};
  }

  // 1-based cell access; out-of-screen cells read as 0 and ignore writes.
  uint8_t CharAt(int column, int row) const noexcept;
  uint8_t AttrAt(int column, int row) const noexcept;
  void Put(int column, int row, uint8_t character, uint8_t attr) noexcept;

  // The cursor as the BIOS keeps it beside the screen; a mode or row change
  // brings it home and keeps whether it shows.
  const TextCursor& Cursor() const noexcept { return cursor_; }
  void SetCursor(const TextCursor& cursor) noexcept { cursor_ = cursor; }

  // Bumped on every mode or row change, so a display knows to repaint all.
  uint32_t LayoutGeneration() const noexcept { return layoutGeneration_; }

 private:
  void Clear() noexcept;
  static bool Inside(int column, int row, int rows) noexcept {
    return column >= 1 && column <= kColumns && row >= 1 && row <= rows;
  }

  std::array<uint8_t, kMaxRows * kRowBytes> bytes_{};
  int mode_ = 3;
  int rows_ = 25;
  TextCursor cursor_;
  uint32_t layoutGeneration_ = 0;
};

}  // namespace platform

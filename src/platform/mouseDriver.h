// The mouse driver the program calls (reset, show, hide, buttons and position,
// row limits, text cursor masks). Its state is fed by the input source, which
// decodes the terminal's mouse reports or a test script's clicks.
#pragma once

#include <cstdint>
#include <cstddef>
#include <deque>

namespace platform {

struct MouseStatus {
  uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int16_t x = 0;         // pixels: (column - 1) * 8
  int16_t y = 0;         // pixels: (row - 1) * 8
};

class MouseDriver {
 public:
  static constexpr size_t kMaxPendingReports = 32;

  // Function 0: true when a driver is present; hides the pointer and resets
  // the limits to the full screen.
  bool Reset() noexcept;
  void ShowPointer() noexcept { ++showCount_; }                 // function 1
  void HidePointer() noexcept { --showCount_; }                 // function 2
  // Function 3. Reports that came in together are handed out one per call,
  // so a press and its release read in one go are both seen.
  MouseStatus Status() noexcept;
  void SetVerticalLimits(int16_t minY, int16_t maxY) noexcept;  // function 8
  // Function 10, software cursor: the cell under the pointer is shown as
  // (cell AND screenMask) XOR cursorMask.
  void SetTextCursor(uint16_t screenMask, uint16_t cursorMask) noexcept {
    screenMask_ = screenMask;
    cursorMask_ = cursorMask;
  }

  // For the input source: whether a pointing device exists at all, and the
  // reports it decodes. Positions are clamped to the limits, as a driver does.
  void SetInstalled(bool installed) noexcept { installed_ = installed; }
  bool Installed() const noexcept { return installed_; }
  void Report(uint16_t buttons, int column, int row) noexcept;
  // Whether a report is there that Status has not handed out.
  bool ReportWaiting() const noexcept { return !pending_.empty(); }

  // For the displays.
  bool PointerVisible() const noexcept { return installed_ && showCount_ > 0; }
  // Whether any report has come: before the first there is no place to draw
  // the pointer at (a pointer at row 1, column 1 looks like a display fault).
  bool PointerPlaced() const noexcept { return placed_; }
  int PointerColumn() const noexcept { return Latest().x / 8 + 1; }
  int PointerRow() const noexcept { return Latest().y / 8 + 1; }
  uint16_t ScreenMask() const noexcept { return screenMask_; }
  uint16_t CursorMask() const noexcept { return cursorMask_; }

 private:
  const MouseStatus& Latest() const noexcept { return pending_.empty() ? status_ : pending_.back(); }

  bool installed_ = false;
  bool placed_ = false;
  int showCount_ = 0;  // the pointer shows while this is above 0
  MouseStatus status_{};
  std::deque<MouseStatus> pending_;  // reports not yet read by Status
  int16_t minY_ = 0;
  int16_t maxY_ = 8 * 49;
  uint16_t screenMask_ = 0x77FF;
  uint16_t cursorMask_ = 0x7700;
};

}  // namespace platform

// While a key is awaited, holding Shift shows date and time at the right of
// rows 24 and 25, Alt with right Shift the free heap, and Alt or Ctrl alone
// the legends of their combinations; releasing puts the rows back.
#pragma once

#include <array>
#include <cstdint>

#include "toolkit.h"

namespace ui {

// The 320 bytes of rows 24 and 25 as they were when the wait began.
struct SavedLegendRows {
  static constexpr int kBytes = 320;
  std::array<uint8_t, kBytes> bytes{};
};

SavedLegendRows SaveLegendRows(const Toolkit& tk);
void RestoreLegendRows(Toolkit& tk, const SavedLegendRows& saved);

// One pass of the display: redraws only when the shift state differs from
// lastShown, which it then updates.
void RunShiftDisplay(Toolkit& tk, const SavedLegendRows& saved, uint8_t& lastShown);

}  // namespace ui

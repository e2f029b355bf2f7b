#include "shiftDisplay.h"

#include <algorithm>
#include <string>

#include "getKey.h"
#include "screenOutput.h"
#include "text/numberText.h"
#include "text/real6.h"
#include "text/timeText.h"

namespace ui {
namespace {

constexpr int kFirstLegendRow = 24;

}  // namespace

SavedLegendRows SaveLegendRows(const Toolkit& tk) {
  SavedLegendRows saved;
  const auto bytes = tk.terminal.video.Bytes();
  const size_t from = static_cast<size_t>(ScreenOffset(tk, 1, kFirstLegendRow));
  for (size_t i = 0; i < saved.bytes.size() && from + i < bytes.size(); ++i) saved.bytes[i] = bytes[from + i];
  return saved;
}

void RestoreLegendRows(Toolkit& tk, const SavedLegendRows& saved) {
  const auto bytes = tk.terminal.video.Bytes();
  const size_t from = static_cast<size_t>(ScreenOffset(tk, 1, kFirstLegendRow));
  for (size_t i = 0; i < saved.bytes.size() && from + i < bytes.size(); ++i) bytes[from + i] = saved.bytes[i];
}

void RunShiftDisplay(Toolkit& tk, const SavedLegendRows& saved, uint8_t& lastShown) {
  // The wait loop has just polled the input; reading the flags again here
  // would poll twice a pass.
  const uint8_t state = tk.terminal.keyboard.ShiftFlags() & 0x0F;
  if (state == lastShown) return;
  RestoreLegendRows(tk, saved);
  const uint8_t bright = tk.display.brightAttr;
  switch (state) {
    case 1:
    case 2:
    case 3: {
      if (!tk.clock) break;
      text::Text date("   ");
      date.Append(text::DateText(*tk.clock));
      text::Text time("   ");
      time.Append(text::TimeText(*tk.clock));
      WriteAt(tk, date, 70, 24, bright);
      WriteAt(tk, time, 70, 25, bright);
      break;
    }
    case 9: {
      const auto freeBytes = static_cast<double>(tk.heap.TotalFree());
      WriteAt(tk, text::FormatNumberPadded(text::Real6::Of(freeBytes), 10, 0), 60, 25, bright);
      break;
    }
    case 8:
      WriteLegend(tk, tk.altLegend[0], 1, 24, true);
      WriteLegend(tk, tk.altLegend[1], 1, 25, true);
      break;
    case 4:
      WriteLegend(tk, tk.ctrlLegend[0], 1, 24, true);
      WriteLegend(tk, tk.ctrlLegend[1], 1, 25, true);
      break;
    default:
      break;  // the rows as they were
  }
  lastShown = state;
}

}  // namespace ui

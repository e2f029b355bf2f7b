/*
 * Queues the pointer reports that Report takes in until Status hands them out, oldest first.
 * Report clamps each new position to the screen columns and the current row limits. With the queue
 * empty, Status repeats status_.
 */
#include "mouseDriver.h"

#include <algorithm>

namespace platform {

bool MouseDriver::Reset() noexcept {
  showCount_ = 0;
  minY_ = 0;
  maxY_ = 8 * 49;
  status_.buttons = 0;
  pending_.clear();
  return installed_;
}

void MouseDriver::SetVerticalLimits(int16_t minY, int16_t maxY) noexcept {
  minY_ = std::min(minY, maxY);
  maxY_ = std::max(minY, maxY);
  status_.y = std::clamp(status_.y, minY_, maxY_);
}

MouseStatus MouseDriver::Status() noexcept {
  if (!pending_.empty()) {
    status_ = pending_.front();
    pending_.pop_front();
  }
  return status_;
}

void MouseDriver::Report(uint16_t buttons, int column, int row) noexcept {
  placed_ = true;
  MouseStatus report;
  report.buttons = buttons;
  // Column 1 gives pixel 0 and column 80 gives 632; a column outside that range is pulled in.
  report.x = static_cast<int16_t>(std::clamp(column, 1, 80) * 8 - 8);
  report.y = std::clamp(static_cast<int16_t>(row * 8 - 8), minY_, maxY_);
  // Moves alone only replace a move not yet read; button changes queue up.
  if (!pending_.empty() && pending_.back().buttons == buttons) {
    pending_.back() = report;
    return;
  }
  // A full queue gives up its oldest report, so the newest still gets in.
  if (pending_.size() >= kMaxPendingReports) pending_.pop_front();
  pending_.push_back(report);
}

}  // namespace platform

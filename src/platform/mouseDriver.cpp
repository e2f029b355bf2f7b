#include "mouseDriver.h"

#include <algorithm>

namespace platform {

bool MouseDriver::Reset() noexcept {
  showCount_ = 0;
  minY_ = 0;
  maxY_ = 8 * 49;
  status_.buttons = 0;
  return installed_;
}

void MouseDriver::SetVerticalLimits(int16_t minY, int16_t maxY) noexcept {
  minY_ = std::min(minY, maxY);
  maxY_ = std::max(minY, maxY);
  status_.y = std::clamp(status_.y, minY_, maxY_);
}

void MouseDriver::Report(uint16_t buttons, int column, int row) noexcept {
  status_.buttons = buttons;
  status_.x = static_cast<int16_t>(std::clamp(column, 1, 80) * 8 - 8);
  status_.y = std::clamp(static_cast<int16_t>(row * 8 - 8), minY_, maxY_);
}

}  // namespace platform

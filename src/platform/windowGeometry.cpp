#include "windowGeometry.h"

#include <algorithm>

#include "videoMemory.h"

namespace platform {

PictureRect FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) noexcept {
  PictureRect rect;
  if (pictureWidth > 0 && pictureHeight > 0)
    rect.scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
  rect.width = pictureWidth * rect.scale;
  rect.height = pictureHeight * rect.scale;
  rect.x = (windowWidth - rect.width) / 2;
  rect.y = (windowHeight - rect.height) / 2;
  return rect;
}

CellPosition CellAt(const PictureRect& rect, int rows, int cellHeight, int x, int y) noexcept {
  const int scale = std::max(1, rect.scale);
  // Floor division, so that points left of or above the picture clamp to 1.
  auto cellOf = [scale](int offset, int dots) { return (offset < 0 ? offset - scale * dots + 1 : offset) / (scale * dots); };
  const int column = cellOf(x - rect.x, 8) + 1;
  const int row = cellOf(y - rect.y, cellHeight) + 1;
  return {std::clamp(column, 1, VideoMemory::kColumns), std::clamp(row, 1, std::max(1, rows))};
}

}  // namespace platform

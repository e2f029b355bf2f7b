#include "windowGeometry.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

void ScaleDots(const uint32_t* from, int width, int rows, int scale, uint32_t* to, size_t toPitch) noexcept {
  const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(scale) * sizeof(uint32_t);
  for (int row = 0; row < rows; ++row, from += width) {
    uint32_t* line = to;
    if (scale == 1) {
      std::memcpy(line, from, rowBytes);
    } else if (scale == 2) {
      for (int x = 0; x < width; ++x) line[2 * x] = line[2 * x + 1] = from[x];
    } else {
      for (int x = 0; x < width; ++x) std::fill_n(line + static_cast<size_t>(x) * static_cast<size_t>(scale), scale, from[x]);
    }
    to += toPitch;
    for (int again = 1; again < scale; ++again, to += toPitch) std::memcpy(to, line, rowBytes);
  }
}

CellPosition CellAt(const PictureRect& rect, int rows, int cellHeight, int x, int y) noexcept {
  const int scale = std::max(1, rect.scale);
  // Floor division, so that points left of or above the picture clamp to 1.
  auto cellOf = [scale](int offset, int dots) { return (offset < 0 ? offset - scale * dots + 1 : offset) / (scale * dots); };
  const int column = cellOf(x - rect.x, 8) + 1;
  const int row = cellOf(y - rect.y, cellHeight) + 1;
  return {std::clamp(column, 1, VideoMemory::kColumns), std::clamp(row, 1, std::max(1, rows))};
}

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) noexcept {
  int values[5] = {};
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int& value : values) {
    while (at < end && *at == ' ') ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  while (at < end && (*at == ' ' || *at == '\n')) ++at;
  if (at != end || values[2] <= 0 || values[3] <= 0 || (values[4] != 0 && values[4] != 1)) return std::nullopt;
  return WindowPlace{values[0], values[1], values[2], values[3], values[4] == 1};
}

std::string WindowPlaceText(const WindowPlace& place) {
  return std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
         std::to_string(place.height) + " " + (place.fullScreen ? "1" : "0") + "\n";
}

}  // namespace platform

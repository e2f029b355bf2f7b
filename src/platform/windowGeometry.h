// Where the picture goes in the window: scaled by the largest whole number
// that fits (at least 1), centred, the rest left black; and the cell under a
// point of the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int scale = 1;
  friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

PictureRect FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) noexcept;

// `rows` rows of `width` 32-bit dots enlarged `scale` times each way into
// `to`, whose rows are `toPitch` dots apart: each dot repeated along its row,
// each row repeated below it.
void ScaleDots(const uint32_t* from, int width, int rows, int scale, uint32_t* to, size_t toPitch) noexcept;

struct CellPosition {
  int column = 1;
  int row = 1;
  friend bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The cell (1-based) under window point (x, y), for a picture of `rows` rows
// of cells `cellHeight` dots high placed at `rect`; a point in the black
// border counts as the nearest cell, as the pointer stays on the screen.
CellPosition CellAt(const PictureRect& rect, int rows, int cellHeight, int x, int y) noexcept;

// Where the window was and how large, kept between the starts of one root
// session so that each start's window opens where the last one was left;
// as text "x y width height full" (full 1 for full screen).
struct WindowPlace {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};
std::optional<WindowPlace> ParseWindowPlace(std::string_view text) noexcept;
std::string WindowPlaceText(const WindowPlace& place);

}  // namespace platform

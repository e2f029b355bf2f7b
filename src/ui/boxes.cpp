#include "boxes.h"

#include <algorithm>
#include <string>

#include "screenOutput.h"

namespace ui {
namespace {

constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD';
constexpr char kVertical = '\xBA';

}  // namespace

void DrawBox(Toolkit& tk, int left, int top, int right, int bottom, std::string_view title, uint8_t attr) {
  ClearArea(tk, std::max(left - 1, 1), top, std::min(right + 1, 80), bottom);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    if (left > 0) WriteAt(tk, std::string(1, kVertical), left, row, attr);
    if (right <= 80) WriteAt(tk, std::string(1, kVertical), right, row, attr);
  }
  left = std::max(left, 1);
  right = std::min(right, 80);
  const std::string rule(static_cast<size_t>(std::max(right - left - 1, 0)), kHorizontal);
  WriteAt(tk, kTopLeft + rule + kTopRight, left, top, attr);
  WriteAt(tk, kBottomLeft + rule + kBottomRight, left, bottom, attr);
  if (!title.empty()) {
    const text::Text shown(" " + std::string(title) + " ");
    const int column = (right - left) / 2 + left - static_cast<int>(shown.Length()) / 2;
    WriteAt(tk, shown, column, top, attr == tk.display.reverseAttr ? tk.display.reverseAttr : tk.display.brightAttr);
  }
}

}  // namespace ui

// The double-line framed box with a centred title that dialogues and lists
// are drawn in.
#pragma once

#include <string_view>

#include "toolkit.h"

namespace ui {

// Clears the box and one column on each side, then frames it. A left edge
// below 1 or a right edge past 80 leaves that side out. The title sits on the
// top edge, in ReverseAttr when the box is, else in BrightAttr.
void DrawBox(Toolkit& tk, int left, int top, int right, int bottom, std::string_view title, uint8_t attr);

}  // namespace ui

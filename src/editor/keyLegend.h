// The parts of the key legend on rows 24 and 25 that change with the screen:
// what F3 does, the alternative keys, the page keys, and "next screen".
#pragma once

#include <cstdint>

#include "editorContext.h"

namespace editor {

// Fills the gaps the main loop leaves in its two fixed legend lines, for the
// current screen, and shows "next screen" dim.
void ShowKeyLegend(EditorContext& ctx);
// "next screen" at column 45 of row 25; the main loop makes it blink (DimAttr
// + 128) when the cursor has just moved past the last field.
void ShowNextScreenKey(ui::Toolkit& tk, uint8_t attr);

}  // namespace editor

// Waits for one of a set of keys, beeping at every other; optionally shows an
// answer cell with the default key between two triangles.
#pragma once

#include "keySet.h"
#include "toolkit.h"

namespace ui {

// Enter counts as the default key. With column > 0 the answer cell is drawn
// at (column, row) and the accepted key left there when printable; with
// column <= 0 nothing is drawn.
KeyCode WaitForKey(Toolkit& tk, KeyCode defaultKey, int column, int row, const KeySet& accepted);

}  // namespace ui

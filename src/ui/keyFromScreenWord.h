// Reads the key name written on the screen under a click ("F3-select
// choice", "Esc", "PgDn", "Yes  No", "AltD-delete") back as that key.
#pragma once

#include "keySet.h"
#include "toolkit.h"

namespace ui {

// The key named by the word at (column, row), or 128 when the word names
// none. Alt held at this moment (shift state exactly 8) or a word that
// begins with "Alt" gives the Alt form of the key.
KeyCode KeyFromScreenWord(Toolkit& tk, int column, int row);

}  // namespace ui

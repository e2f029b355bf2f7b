// The one-line editor of fields and dialogues: overwrite and insert mode,
// deleting, moving, and undo back to the text given at entry.
#pragma once

#include <string_view>

#include "keySet.h"
#include "toolkit.h"
#include "text/countedString.h"

namespace ui {

// Edits text in columns column to column + width - 1 of row, between two
// triangle delimiters, the cursor starting at startPosition (1-based). Ends
// on a key of endKeys, which goes to lastKey (a printable end key is typed
// first). A key of refusedKeys is not typed: it sounds the short tone.
// Returns the text without trailing blanks.
text::Text EditLine(Toolkit& tk, std::string_view text, int width, int column, int row, KeyCode& lastKey,
              const KeySet& endKeys, int startPosition, const KeySet& refusedKeys = KeySet{});

}  // namespace ui

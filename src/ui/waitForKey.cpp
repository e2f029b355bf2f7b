/*
 * Draws an optional answer cell, then reads keys until one is in the accepted set, and returns
 * that key.
 */
#include "waitForKey.h"

#include <string>

#include "getKey.h"
#include "keyCodes.h"
#include "screenOutput.h"

namespace ui {

KeyCode WaitForKey(Toolkit& tk, KeyCode defaultKey, int column, int row, const KeySet& accepted) {
  if (column > 0) {
    WriteAt(tk, "\x10 \x11", column - 1, row, tk.display.brightAttr);
    WriteAt(tk, std::string(1, static_cast<char>(defaultKey)), column, row, tk.display.reverseAttr);
  }
  KeyCode k = 0;
  for (;;) {
    k = GetKey(tk);
    // Replaced before the set is tested, so Enter is refused with a beep when the default key
    // itself is not accepted.
    if (k == key::kEnter) k = defaultKey;
    if (accepted.Contains(k)) break;
    Beep(tk, 440, 10);
  }
  if (column > 0) {
    WriteAt(tk, "   ", column - 1, row, tk.display.dimAttr);
    if (k >= 32 && k <= 127) WriteAt(tk, std::string(1, static_cast<char>(k)), column, row, tk.display.brightAttr);
  }
  return k;
}

}  // namespace ui

// Every key the program reads: the keyboard's extended keys as one-byte key
// codes, letters upper case, and left clicks on key names read back from the
// screen. While it waits, the shift display may show on rows 24 and 25.
#pragma once

#include <cstdint>
#include <functional>

#include "keySet.h"
#include "toolkit.h"

namespace ui {

// How long one pass of the wait loop sleeps when nothing has arrived; keys,
// shift changes and mouse reports end the sleep at once.
inline constexpr int kKeyPollMs = 50;

// Waits for a key press, or a left click when a mouse is present.
KeyCode GetKey(Toolkit& tk);

// GetKey that also stops, with key::kNothing, as soon as stopWaiting answers
// true between polls: for a screen that must change with the terminal.
KeyCode GetKeyUnless(Toolkit& tk, const std::function<bool()>& stopWaiting);

// The key a click at (mouseColumn, mouseRow) means: a key name on the mouse
// rows, 0 on any other row when 255 is among them, else 128 (nothing).
KeyCode MouseClickKey(Toolkit& tk);

// The shift flags: 1 right Shift, 2 left Shift, 4 Ctrl, 8 Alt (summed).
uint8_t ShiftState(Toolkit& tk);

// Keeps the mouse pointer on rows first to last.
void LimitMouseRows(Toolkit& tk, int firstRow, int lastRow);

}  // namespace ui

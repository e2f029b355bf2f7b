// Console output: text written at the cursor the way DOS writes to the
// screen, in the console attribute, wrapping at column 80 and scrolling the
// screen up at the bottom. Used for the few plain messages of start-up and
// shut-down; everything else writes into video memory directly.
#pragma once

#include <string_view>

#include "toolkit.h"

namespace ui {

// Blanks the whole screen in the console attribute; the cursor goes home.
void ClearScreen(Toolkit& tk);
void ConsoleWrite(Toolkit& tk, std::string_view text);
void ConsoleWriteLine(Toolkit& tk, std::string_view text);

}  // namespace ui

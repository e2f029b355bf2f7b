// Alt-S: the menu of every screen of the description, by number and title.
#pragma once

#include "data/inputData.h"
#include "ui/toolkit.h"

namespace editor {

// The number of the screen chosen with F3, or 0 for Esc or a screen that
// cannot be saved. Every screen is listed, also those short input passes
// over; a screen without texts shows its number and ". " alone.
int ScreenMenu(ui::Toolkit& tk, const data::InputData& data);

}  // namespace editor

// A screen's fixed texts on the screen.
#pragma once

#include "description/programDescription.h"
#include "ui/toolkit.h"

namespace editor {

// Each text in the reverse attribute at its column and row, or centred on
// its row when its column is 0.
void ShowScreenTexts(ui::Toolkit& tk, const description::ScreenDef& screen);

}  // namespace editor

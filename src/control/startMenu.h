// The start menu, shown when there is no data file to go on with: F3 loads
// one, F5 switches the colours, F6 the options menu, F10 a new file, Esc
// leaves. Behind it, as behind the editor, the first screen's texts.
#pragma once

#include "program.h"

namespace control {

void StartMenu(Program& program);
void ShowFirstScreenTexts(Program& program);

}  // namespace control

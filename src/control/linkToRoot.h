// Start-up's link to the root program: finding its block, the first-start
// set-up, the options and the key legends.
#pragma once

#include "program.h"

namespace control {

// Ends the program with the console message when the root is absent.
void LinkToRoot(Program& program);
// The Alt and Ctrl legends the shift display shows on rows 24 and 25.
void SetKeyLegends(ui::Toolkit& tk);

// The current directory in capitals, as the program directory of a first
// start; ends the program, saying why, when the root's block cannot hold it.
std::string StartDirectory(Program& program);

}  // namespace control

// The options menu over the program: the root's default data directory, the
// loaded description's copying of default data and the input system's own
// directory, for the start menu's F6 and the editor's Alt-O.
#pragma once

#include "program.h"

namespace control {

// False when the options file could not be written (the options hold for
// this run); the caller says so once.
bool ChangeProgramOptions(Program& program);

}  // namespace control

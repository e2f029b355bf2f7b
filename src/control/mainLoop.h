// The main loop: the description loaded, the first screen with its legend,
// the data file of the command line loaded, then editing until the user
// leaves.
#pragma once

#include "program.h"

namespace control {

void RunMainLoop(Program& program);

}  // namespace control

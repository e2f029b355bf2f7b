// The main loop: the description loaded behind "please wait", the start
// menu when there is no data file to go on with, then editing until the user
// leaves.
#pragma once

#include "program.h"

namespace control {

void RunMainLoop(Program& program);
void LoadDescription(Program& program);
void StartMenu(Program& program);
void ShowProgramDescription(Program& program);

}  // namespace control

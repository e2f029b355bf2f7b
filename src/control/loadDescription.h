// The description loaded behind "please wait": its header, the check of the
// data file named on the command line, the end after a clean run, then its
// screens and the data they hold; the start menu when there is no data file
// to go on with.
#pragma once

#include "program.h"

namespace control {

void LoadDescription(Program& program);
void ShowProgramDescription(Program& program);

}  // namespace control

// Which calculation program's data this start edits: the command line, or
// the user's choice from the descriptions in the program directory.
#pragma once

#include "program.h"

namespace control {

void ReadCommandLine(Program& program);
void SelectProgram(Program& program);

}  // namespace control

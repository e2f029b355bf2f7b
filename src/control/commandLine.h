// Which calculation program's data this start edits: the command line, or
// the user's choice from the descriptions in the program directory.
#pragma once

#include "program.h"

namespace control {

void ReadCommandLine(Program& program);
void SelectProgram(Program& program);
// Once the description names the data extension: a data file name from the
// command line meets the checks of the file-name field (no blank, no
// extension, an 8.3 name), or the program ends with the field's message.
void CheckCommandLineDataFile(Program& program);

}  // namespace control

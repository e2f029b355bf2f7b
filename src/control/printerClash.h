// A printer file that is one of the system's own files would have every
// printout appended to it: the data file, the description or the options
// file. Such a setting is refused when the program starts.
#pragma once

#include "program.h"

namespace control {

// Ends the program with a message when the printer's file is the
// description (current directory: the program directory), the options file
// or the data file the block names; else does nothing.
void RefusePrinterOnOwnFiles(Program& program);

}  // namespace control

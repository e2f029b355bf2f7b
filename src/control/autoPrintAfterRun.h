// Auto Print of the report of a run that ends the input system: a clean run
// ends it before editing resumes, where the report would otherwise be printed.
#pragma once

#include "program.h"

namespace control {

// When Auto Print is on and the run left its report (the data file name +
// ".PRN"), prints it as editing would on resuming: 66 lines a page, as
// PostScript when that option is on. A printout that fails is said on the
// console once the terminal is given back, as nothing of the screen stays.
void AutoPrintBeforeTheEnd(Program& program);

}  // namespace control

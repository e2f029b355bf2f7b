// The selections a run left for TAV, offered when editing resumes.
#pragma once

#include "program.h"

namespace control {

// The marking dialogue on the data file's list, the export files written
// into the default data directory; F9 in it shows the run's report.
void MarkRunSelections(Program& program);

}  // namespace control

// democalc on the data file of a schedule sample: the report, or the error
// list with the place of the first fault, and the message for the user.
#pragma once

#include <filesystem>
#include <string>

#include "calcRoot.h"
#include "scheduleCalc.h"

namespace democalc {

// The exit code: 0 with the report written, 1 for faults of the input, 2
// when a file could not be written.
int RunSchedules(tools::CalcRoot& root, ScheduleProgram program, const std::filesystem::path& file,
                 const std::string& text);

}  // namespace democalc

// democalc on the data file of a schedule sample: the report, or the error
// list with the place of the first fault, and the message for the user.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "zerudaro/calcRoot.h"
#include "scheduleCalc.h"

namespace democalc {

// The exit code: 0 with the report written, 1 for faults of the input, 2
// when a file could not be written.
int RunSchedules(zerudaro::CalcRoot& root, ScheduleProgram program, const std::filesystem::path& file,
                 const std::string& text);

// The end of a run of any sample but LOADS: the report and the summary on
// the console, or the error list, the place of the first fault and its
// message; the exit code as above.
int FinishRun(zerudaro::CalcRoot& root, const std::filesystem::path& file, const std::vector<Fault>& faults,
              const std::string& reportText, const std::vector<std::string>& summary);

}  // namespace democalc

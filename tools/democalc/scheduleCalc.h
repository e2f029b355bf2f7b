// The calculation of the schedule samples: the rate periods of RATES (.TOD),
// the tank operation of TANKOPS (.TKS), the occupancy profiles of OCCPROF
// (.PCT) and the thermostat setpoints of SETBACK (.TST). Each reads its
// card lines, checks that every day's schedule runs from hour 0 to 24 in
// order of its start hours with known codes or numbers in range, and
// writes a report of what the schedules add up to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loadsCalc.h"

namespace democalc {

enum class ScheduleProgram { kRates, kTankOps, kOccProf, kSetback };

// By the data file's extension (".TOD" and so on, any case).
std::optional<ScheduleProgram> ScheduleProgramOf(std::string_view extension);

struct ScheduleOutcome {
  std::vector<Fault> faults;  // the place of each in the file
  std::string report;         // when there are none
  std::vector<std::string> summary;  // a line for each schedule
};

// `fileName`: the data file's name as the report shows it.
ScheduleOutcome CalculateSchedules(ScheduleProgram program, const std::string& text, const std::string& fileName);

}  // namespace democalc

// The calculation of PIPELOSS (.PIP): the heat lost by each insulated pipe
// run and the temperature of its outer surface, from the pipe's size and
// length, the fluid and ambient temperatures, and the insulation's
// conductivity, thickness and jacket.
#pragma once

#include <string>
#include <vector>

#include "loadsCalc.h"

namespace democalc {

struct PipeLossOutcome {
  std::vector<Fault> faults;         // the place of each in the file
  std::string report;                // when there are none
  std::vector<std::string> summary;  // a line for each run
};

// One run's result in English units.
struct PipeRun {
  std::string name;
  double lossPerFoot = 0;    // Btu/h ft
  double loss = 0;           // Btu/h
  double surface = 0;        // F
};

// The runs' results in the order of the file (for the tests).
std::vector<PipeRun> PipeRuns(const std::string& text);

// `fileName`: the data file's name as the report shows it.
PipeLossOutcome CalculatePipeLoss(const std::string& text, const std::string& fileName);

}  // namespace democalc

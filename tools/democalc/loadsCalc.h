// The calculation of LOADS: peak heating and cooling loads of each case of a
// building from its walls, windows and zones, the checks that the input
// holds together, and the texts of the report, the error list and the
// selection list for TAV.
#pragma once

#include <string>
#include <vector>

#include "loadsInput.h"

namespace democalc {

// An inconsistency of the input, with the place of the value it is about
// (line 0 when there is none in the file).
struct Fault {
  std::string text;
  int line = 0;
  int place = 0;
};

// Loads in Btu/h.
struct LoadParts {
  double walls = 0, windowConduction = 0, windowSolar = 0, people = 0, lighting = 0, equipment = 0,
         infiltration = 0, outdoorAir = 0;
  double Sum() const {
    return walls + windowConduction + windowSolar + people + lighting + equipment + infiltration + outdoorAir;
  }
};

struct ZoneResult {
  std::string name;
  double heating = 0, cooling = 0;  // Btu/h, with the safety factor
};

struct CaseResult {
  int number = 1;
  std::string name, type;
  double floorArea = 0;  // ft2
  LoadParts heating, cooling;
  double safetyFactor = 0;  // fraction
  double heatingTotal = 0, coolingTotal = 0;
  std::vector<ZoneResult> zones;
  std::string detail = "SUMMARY";
  // No walls and no zones were given: the loads are estimated from the
  // building's floor area, stories and height alone.
  bool estimated = false;
};

struct Calculation {
  std::vector<Fault> faults;
  std::vector<CaseResult> cases;
  bool selectionsWanted = false;  // the TAV flag of a case is Y
};

Calculation Calculate(const LoadsInput& input);

// `fileName`: the data file's name as shown in the texts.
std::string ReportText(const LoadsInput& input, const Calculation& calculation, const std::string& fileName);
std::string ErrorsText(const Calculation& calculation, const std::string& fileName);
std::string SelectionListText(const LoadsInput& input, const Calculation& calculation);
// A case's totals on one line of the console (at most 80 columns, in the
// input's units): what the user sees after a clean run.
std::string ConsoleLine(const LoadsInput& input, const CaseResult& result);

}  // namespace democalc

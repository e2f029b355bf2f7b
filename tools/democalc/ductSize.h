// The calculation of DUCTSIZE, run on its free-format file (.FRE): each
// duct section sized for the system's friction rate within its maximum
// velocity, round or rectangular of the same friction, the pressure drop of
// its straight duct and fittings, and the path from the fan with the largest
// drop.
#pragma once

#include <string>
#include <vector>

#include "loadsCalc.h"

namespace democalc {

struct DuctSection {
  std::string name, upstream;
  double flow = 0;      // cfm
  double length = 0;    // ft
  double diameter = 0;  // in: the round duct, or the rectangle's equivalent
  double width = 0, height = 0;  // in, rectangular ducts only
  double velocity = 0;  // fpm
  double friction = 0;  // in wg per 100 ft, at the size chosen
  double drop = 0;      // in wg: duct and fittings
};

struct DuctOutcome {
  std::vector<Fault> faults;  // no places: the free-format file is not the data file
  std::string report;
  std::vector<std::string> summary;
  std::vector<DuctSection> sections;  // in English units
  std::vector<std::string> indexPath;  // section names from the fan outwards
  double indexDrop = 0;                // in wg
};

// `fileName`: the free-format file's name as the report shows it.
DuctOutcome CalculateDucts(const std::string& text, const std::string& fileName);

}  // namespace democalc

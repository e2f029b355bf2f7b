// The description's words for what a data file holds, in UTF-8, as export,
// import and diff show them: per screen its title, the section it starts,
// and its fields' names and units names in the file's unit system.
#pragma once

#include <string>
#include <vector>

#include "description/programDescription.h"

namespace inpc {

struct FieldNames {
  std::string name;   // without blanks around
  std::string units;  // the units name of the unit system in force; may be empty
};

struct ScreenNames {
  std::string title;    // the screen's first text
  std::string section;  // the name of the section it starts; empty when it starts none
  std::vector<FieldNames> fields;  // field n is fields[n - 1]
};

// Screen n is element n - 1.
std::vector<ScreenNames> NamesOf(const description::ProgramDescription& description, bool metric);

// The name of the file's unit system ("English", "SI Metric").
std::string UnitSystemName(const description::ProgramDescription& description, bool metric);

// A text of the description without blanks around it, in UTF-8.
std::string Words(std::string_view cp437);

}  // namespace inpc

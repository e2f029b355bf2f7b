// inpc diff: the values that differ between two data files of one
// description, one line each in the form of inpc check (the file and line
// where the value stands in the second file, where the editor shows it, the
// value before and after), or one JSON object a line.
#pragma once

#include <string>

#include "dataValues.h"
#include "description/programDescription.h"

namespace inpc {

struct DiffOutput {
  std::string text;
  int differences = 0;
};

// `nameA` and `nameB` as the user gave them. Pages and alternatives only in
// one file are one line each, a change of unit system one line.
DiffOutput DiffValues(const description::ProgramDescription& description, const DataValues& a, const std::string& nameA,
                      const DataValues& b, const std::string& nameB, bool json);

}  // namespace inpc

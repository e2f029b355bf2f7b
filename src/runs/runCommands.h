// The commands handed to the root for a run: the calculation program on the
// data file (or its free-format file), or the external editor on the data
// file. The hand-back itself is main control's.
#pragma once

#include <string>
#include <string_view>

#include "data/dataFileName.h"
#include "description/programDescription.h"

namespace runs {

inline constexpr size_t kEditorPathCapacity = 40;

// The argument of a calculation run: the data file name and "FRE" or the
// data extension.
std::string CalculationArgument(const description::ProgramDescription& description, const data::DataFileName& dataFile);
// The argument of an editor run: the data file with its own extension.
std::string EditArgument(const data::DataFileName& dataFile);
// The external editor in the home directory, cut to 40 characters.
std::string EditorPath(std::string_view homeDirectory);

}  // namespace runs

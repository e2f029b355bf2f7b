// The one place where inpc export, import and diff meet the data file: its
// bytes loaded into values as the input system loads them, values saved to
// exactly the bytes F4 writes, and values checked as F10 checks them. Nothing
// here opens a screen or waits for a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataFileCheck.h"
#include "dataValues.h"

namespace inpc {

struct LoadedValues {
  DataValues values;
  // The lines that fit no screen (kStrayLine) and a load stopped for lack of
  // memory (kMemory), as inpc check reports them.
  std::vector<DataFault> faults;
};

// The values of a data file's bytes; `fileName` names it where the load
// needs one.
LoadedValues LoadDataValues(const CheckedProgram& program, std::string_view bytes, std::string_view fileName);

struct SavedValues {
  std::string bytes;      // the data file as F4 writes it
  bool ranLow = false;    // the values do not fit the input system's memory
};

// The data file of `values` (which name screens, alternatives and pages the
// description holds, and values without "/" of at most 80 characters).
SavedValues SaveDataValues(const CheckedProgram& program, const DataValues& values);

// Every value and every page's rules as F10 checks them once the file is
// loaded, with the lines of the file.
FileCheck CheckDataFileBytes(const CheckedProgram& program, std::string_view bytes, const std::string& name);

}  // namespace inpc

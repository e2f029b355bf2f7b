// The one place where inpc export, import and diff meet the data file: its
// bytes loaded into values as the input system loads them, values saved to
// exactly the bytes F4 writes, and values checked as F10 checks them. Nothing
// here opens a screen or waits for a key.
#pragma once

#include <functional>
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
// A page the save writes, with the values of its fields (field n is
// values[n - 1]) as views of the loaded page.
struct WrittenPage {
  int screen = 0, alternative = 0, page = 0;
  const std::vector<std::string_view>& values;
};

// The same a page at a time, for a file too large to hold its values whole
// (they take several times its size): `start` has the faults and the unit
// system (no screens) and says whether to go on, then each page goes to
// `page` in the order of LoadedValues; none when the load ran out of memory.
// The pages carry no lines.
void LoadDataPages(const CheckedProgram& program, std::string_view bytes, std::string_view fileName,
                   const std::function<bool(const LoadedValues&)>& start, const std::function<void(const WrittenPage&)>& page);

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

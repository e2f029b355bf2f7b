// Writing the user's data as the input data file of the calculation
// program, without the screen: the bytes themselves, and the file written in
// the current directory so that a partial one never takes its place.
#pragma once

#include <string>
#include <string_view>

#include "data/dataFileName.h"
#include "data/inputData.h"
#include "platform/dosFileSystem.h"

namespace data {

// Every card line with its CR LF, then the end-of-file byte: what a save
// writes. metricUnits: the user works in the second unit system (field 3 of
// screen 1 gets "/S").
std::string DataFileBytes(InputData& data, bool metricUnits);

// The name a save writes: field 1 of screen 1 (alternative 1, page 1), the
// name with its directory, with the description's data extension.
DataFileName SavedFileName(const InputData& data);

// Writes the file `name` names (relative to the current directory when it
// has no directory), keeping the previous file as its .BAK. The new file
// is written under a temporary name (its .$$$) and flushed to the disk first; only when
// all of it was written does the old file become the .BAK and the new one
// take its name (see DataFileCommit). A read-only data file is not replaced.
// Written (dataChanged is then cleared), or not, with the data file as it
// was and dataChanged still set; the .BAK too is as it was, unless only the
// final rename failed (it then holds the data file). A data file that is a
// link is saved into the file it leads to.
struct DataFileWritten {
  bool written = false;
  // What stood in the way, in words, when it was more than a failed write
  // (a directory of the data file's name, a link of the temporary file's).
  std::string problem;
  // Values cut at a line end or 0x1A, which would have broken their card.
  size_t valuesCut = 0;
  explicit operator bool() const noexcept { return written; }
};
DataFileWritten WriteDataFile(platform::DosFileSystem& files, InputData& data, bool metricUnits,
                              const DataFileName& name);

}  // namespace data

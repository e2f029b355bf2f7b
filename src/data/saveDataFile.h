// Saving the user's data as the input data file of the calculation program.
#pragma once

#include "data/inputData.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace data {

// Writes the file named by field 1 of screen 1 with the description's data
// extension, in the data directory, keeping the previous file as name.BAK.
// The new file is written under a temporary name (name.$$$) and flushed to
// the disk first; only when all of it was written does the old file become
// the .BAK and the new one take its name (see DataFileCommit). True when
// saved (dataChanged is then cleared); false after the disk-full report, with
// the data file as it was and dataChanged still set; the .BAK too is as it
// was, unless only the final rename failed (it then holds the data file).
bool SaveDataFile(ui::Toolkit& tk, InputData& data, root::RootBlock& root);

// Makes the data directory of the root's block current (nothing when it is
// empty); a directory that cannot be entered stops the program.
void EnterDataDirectory(platform::DosFileSystem& files, const root::RootBlock& root);

}  // namespace data

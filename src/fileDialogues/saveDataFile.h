// Saving the input data file on the screen: the prompt, the write, and the
// disk-full report when it failed.
#pragma once

#include "data/inputData.h"
#include "platform/dosFileSystem.h"
#include "ui/toolkit.h"

namespace fileDialogues {

// Writes the file named by field 1 of screen 1 with the description's data
// extension, in `files` in the data directory of the data's root block, in the units
// the root names (see data::WriteDataFile). True when saved; false after
// the disk-full report.
bool SaveDataFile(ui::Toolkit& tk, platform::DosFileSystem& files, data::InputData& data);

}  // namespace fileDialogues

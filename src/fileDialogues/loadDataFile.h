// Loading the input data file on the screen: the prompt, the read, and what
// the read found shown as the user is told of it.
#pragma once

#include "data/inputData.h"
#include "platform/dosFileSystem.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace fileDialogues {

// Replaces all data with the file dataFileName + "." + dataExtension (the
// root's name, the description's extension) from the data directory. The
// first line that fits nowhere is shown in the load error report, until Esc;
// when memory runs low, "NOT ENOUGH MEMORY TO LOAD FILE" waits for Esc and
// the file name is forgotten. With a position request of the root, the
// screen, alternative, page and field of the requested line become the
// hand-back position. The units the file names become the root's.
void LoadDataFile(ui::Toolkit& tk, platform::DosFileSystem& files, data::InputData& data, root::RootBlock& root);

}  // namespace fileDialogues

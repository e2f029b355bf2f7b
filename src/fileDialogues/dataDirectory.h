// Where the load and the save look for a data file named without a place.
#pragma once

#include "platform/dosFileSystem.h"
#include "root/rootBlock.h"

namespace fileDialogues {

// Makes the data directory of the root's block current (nothing when it is
// empty); a directory that cannot be entered stops the program.
void EnterDataDirectory(platform::DosFileSystem& files, const root::RootBlock& root);

}  // namespace fileDialogues

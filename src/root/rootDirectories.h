// The two directories the root's block names, made current: the program
// directory (descriptions, help, member files, the editor) and the data
// directory. Neither change may fail: a failure stops the program with the
// run-time error of the failed change.
#pragma once

#include "platform/dosFileSystem.h"
#include "rootBlock.h"

namespace root {

void EnterProgramDirectory(platform::DosFileSystem& files, const RootBlock& root);
void EnterDataDirectory(platform::DosFileSystem& files, const RootBlock& root);

}  // namespace root

// Carrying out the command that the input system handed back: the program
// looked for as DOS would (in the program directory, or at the DOS path the
// command gives, with or without its extension), run directly with its
// argument as one argument, DOS paths given as the host paths they name.
#pragma once

#include <string_view>
#include <vector>

#include "root/handBackArea.h"
#include "platform/dosFileSystem.h"

namespace vaduvoz {

// Runs `command` and gives its return code: the program's exit code, or the
// DOS error that kept it from running (2 when it is not found). The program
// runs in `programDirectory`, the DOS path the RootBlock holds (empty: the
// root's own directory), which is also the current directory for the
// command's relative DOS paths, as the input system left it.
struct CommandOutcome {
  int returnCode = 0;
  bool started = false;  // the return code is then the program's own
};
CommandOutcome RunHandedBackCommand(const root::HandBackCommand& command, std::string_view programDirectory,
                                    platform::DosFileSystem& files, const std::vector<std::string>& environment);

}  // namespace vaduvoz

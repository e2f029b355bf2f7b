// Carrying out the command that the input system handed back: the program
// found in the program directory (or at the DOS path the command gives), its
// argument passed as one argument, with DOS paths made host paths.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/handBackArea.h"

namespace vaduvoz {

// The one translation of a DOS path to a host path; none when it cannot be
// translated (an invalid drive, a directory that does not exist).
using HostPathOf = std::function<std::optional<std::string>(std::string_view dosPath)>;

// Return codes stored in the DOS area when the program does not run.
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kInsufficientMemory = 8;
inline constexpr int kInvalidFormat = 11;

// True for a text that names a DOS path: one with a drive or a backslash.
bool IsDosPath(std::string_view text);

// Runs `command` and gives its return code. `programDirectory` is the DOS
// path the RootBlock holds (empty: the root's own directory); the program
// runs there, as the input system made it current before handing back.
int RunHandedBackCommand(const control::HandBackCommand& command, std::string_view programDirectory,
                         const HostPathOf& hostPathOf, const std::vector<std::string>& environment);

}  // namespace vaduvoz

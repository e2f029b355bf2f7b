// What the root asks its host about programs: whether a file is one it can
// start, its own executable, how PATH is written, the input system's file
// name, the DOS code of a start that failed, and ending as a signal would.
#pragma once

#include <string>
#include <string_view>

#include "platform/dosError.h"

namespace vaduvoz {

bool IsRegularFile(const std::string& path);
// A regular file this user may execute.
bool IsExecutableFile(const std::string& path);
// The path of the running program (empty when the host does not tell it).
std::string SelfExecutable();
// What separates the directories of PATH.
char SearchPathSeparator() noexcept;
// The input system's file name in a directory.
std::string_view InputSystemFileName() noexcept;
// The DOS code for the host error that kept a program from starting.
platform::DosError StartError(int error) noexcept;
// Ends the root the way `signalNumber` would have ended it, now that all is
// cleaned up; returns when the signal does not end it.
void EndAsSignalled(int signalNumber);

}  // namespace vaduvoz

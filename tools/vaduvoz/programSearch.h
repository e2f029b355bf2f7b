// Finding programs: the input system that the root starts, on the host, and
// the names under which a program named in a command is looked for, the way
// DOS finds a program with or without its extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaduvoz {

// Names the input system to start instead of the one found; for tests and
// for trying another build.
inline constexpr const char* kInputSystemVariable = "QEL_INPUT_SYSTEM";

// The input system: `override` when it is not empty, else `zerudaro` in the
// directory of `selfExecutable`, else the first `zerudaro` on `searchPath`
// (a PATH value). The result is an absolute path.
std::optional<std::string> FindInputSystem(std::string_view override, std::string_view selfExecutable,
                                           std::string_view searchPath);
// FindInputSystem with QEL_INPUT_SYSTEM, /proc/self/exe and PATH.
std::optional<std::string> FindInputSystemFromEnvironment();

// The names under which DOS would look for the program `dosName` (a name
// or a DOS path): the name itself; for a name ending in .COM, .EXE or .BAT
// also the name without it; for a name without an extension also the name
// with .COM, .EXE or .BAT, in that order. Case is left to the translation of
// DOS paths, which matches names without regard to it.
std::vector<std::string> ProgramCandidates(std::string_view dosName);

}  // namespace vaduvoz

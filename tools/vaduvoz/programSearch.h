// Finding programs on the host: the input system that the root starts, and a
// program named in a command, looked up in a directory the way DOS would
// find it, without regard to case and with or without its extension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// The regular file in `directory` that `name` names: the name itself; for a
// name ending in .COM, .EXE or .BAT also the name without it; for a name
// without an extension also the name with .COM, .EXE or .BAT, in that order.
// Each is matched without regard to case, an exact match first. The result is
// an absolute path.
std::optional<std::string> ResolveProgram(const std::string& directory, std::string_view name);

}  // namespace vaduvoz

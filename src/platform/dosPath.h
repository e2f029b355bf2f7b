// A DOS path taken apart: X:\DIR\NAME.EXT, with "\" or "/" between names.
// Only the text is read here; which host file it names is decided by
// DosFileSystem::HostPathOf.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dosError.h"

namespace platform {

struct DosPath {
  char drive = '\0';      // 'A' to 'Z', or '\0' for the current drive
  bool absolute = false;  // begins at the drive's root, not its current directory
  // The names in order, "." and ".." included; empty names (doubled or
  // trailing backslashes) are dropped.
  std::vector<std::string> names;
};

enum class Wildcards { kRefused, kInLastName };

// Refuses with path not found (3) a name holding a control character or
// one of "*+,:;<=>?[]|  (the wildcards "*" and "?" are allowed in the last
// name when asked for), and an empty path; a drive that is not a letter is
// an invalid drive (15).
DosResult<DosPath> ParseDosPath(std::string_view text, Wildcards wildcards = Wildcards::kRefused);

}  // namespace platform

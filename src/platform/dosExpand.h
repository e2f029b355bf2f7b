// A DOS path made full: drive, root and every name, "." and ".." resolved,
// in capitals, against the current drive and its current directory. Only the
// text is worked on; the path need not exist (DOS function 60h does the
// same for the program's own full names).
#pragma once

#include <string>
#include <string_view>

#include "dosError.h"
#include "dosFileSystem.h"

namespace platform {

// "X:\" for a drive's root, else "X:\DIR\NAME"; an empty path is the
// current directory. ".." at a root stays at the root.
DosResult<std::string> ExpandDosPath(DosFileSystem& files, std::string_view path);

}  // namespace platform

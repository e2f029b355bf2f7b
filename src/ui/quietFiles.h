// The two small file-system calls of the program that never stop it: whether a name matches anything, and closing a file whatever
// the close reports.
#pragma once

#include <string_view>

#include "platform/dosFile.h"
#include "platform/dosFileSystem.h"

namespace ui {

// True when something matches the name (wildcards allowed), whatever its
// attributes: directories and the volume label included.
bool FileExists(platform::DosFileSystem& files, std::string_view name);
// Closes the file; a failed close is read and dropped, so it neither stops
// the program nor lingers for the next file operation.
void CloseQuietly(platform::DosFile& file);

}  // namespace ui

// Writing the marked selections for TAV: one export file a key, made anew
// (an existing file replaced only after the user agreed, or another name
// chosen), holding the key and then the data lines of every marked
// selection of that key in the order of the list file.
#pragma once

#include <string_view>

#include "selectionList.h"
#include "ui/toolkit.h"

namespace exports {

// Creates the export file of every slot that a marked selection belongs
// to, with its key as the first line.
void PrepareExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath, ExportSlots& slots);

// PrepareExportFiles, then the data lines of each marked selection appended
// to its file, the files named on the screen, and a key awaited. A marked
// selection whose key has no slot is written nowhere; the screen says how
// many there were. Gives that number.
int WriteExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath, ExportSlots& slots);

}  // namespace exports

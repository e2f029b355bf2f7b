// Writing the marked selections for TAV: one export file a key, made anew
// (an existing file replaced only after the user agreed, or another name
// chosen), holding the key and then the data lines of every marked
// selection of that key in the order of the list file. Each file is written
// whole through a temporary file, or not at all.
#pragma once

#include <string_view>

#include "selectionList.h"
#include "ui/toolkit.h"

namespace exports {

// The temporary file an export file is written to first.
inline constexpr std::string_view kExportTemporaryExtension = ".$TV";

// Chooses the export file's name of every slot that a marked selection
// belongs to, and marks the slot prepared.
void PrepareExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath, ExportSlots& slots);

struct ExportOutcome {
  int notPassedOn = 0;   // marked selections whose key has no slot
  bool written = true;   // false when an export file could not be written
};

// PrepareExportFiles, then each prepared slot's file written with its key
// and the data lines of its marked selections, the files named on the
// screen, and a key awaited. A marked selection whose key has no slot is
// written nowhere; the screen says how many there were, and which files
// could not be written.
ExportOutcome WriteExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath,
                               ExportSlots& slots);

}  // namespace exports

// The list "Select an Input Data File to Load" and its two keys of its own:
// F1 shows the first lines of every data file, Alt-D deletes a data file and
// the files beside it that share its name.
#pragma once

#include <string_view>

#include "program.h"
#include "ui/keySet.h"

namespace control {

// F3 of the editor: the list on the data directory; the file chosen is
// loaded and editing goes on from the first screen. False when the list was
// left without a choice (or could not be shown for lack of memory).
bool LoadChosenDataFile(Program& program);
// Loads dataFileName + the data extension, as named in the root's block.
void LoadNamedDataFile(Program& program);

// The list's key handlers, with the key and the entry under the bar.
void DescribeDataFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view dataExtension, ui::KeyCode& key);
void DeleteDataFiles(ui::Toolkit& tk, platform::DosFileSystem& files, int entry);

}  // namespace control

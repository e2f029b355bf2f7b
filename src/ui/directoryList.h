// The current directory as entries of the string list, in the fixed layout
// of the file chooser: drives, directories, files with size and date.
// Directory entries begin with a marker 0 and drives with 255, so that they
// sort first and last and show dim.
#pragma once

#include <string_view>

#include "platform/dosFileSystem.h"
#include "toolkit.h"

namespace ui {

enum class ListingMode : int16_t {
  kFiles = 0,                // files only
  kEverything = 1,           // drives, directories and files
  kDrivesAndDirectories = 2  // no files
};

// Whether DOS knows the drive (A to Z, either case).
bool DriveExists(platform::DosFileSystem& files, char letter);

// Appends (never clears) the entries of the current directory. Files must
// have the extension given (without its point, case counts) and are then
// shown without it; an empty extension lists all files with theirs. Only
// plain and archived files are listed, only plain directories.
void ListDirectory(Toolkit& tk, platform::DosFileSystem& files, std::string_view extension, ListingMode mode);

// The box at the top of the chooser with the directory in it.
void ShowCurrentDirectory(Toolkit& tk, std::string_view directory);

}  // namespace ui

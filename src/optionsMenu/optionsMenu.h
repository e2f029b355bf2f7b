// The CHANGE PROGRAM OPTIONS menu: F1 to F7 switch the yes/no options (F4
// the loaded description's copying of default data, which is not kept in
// the file), F8 chooses the default data drive and directory. The options
// file is written once, when the menu ends.
#pragma once

#include <functional>

#include "options/optionsFile.h"
#include "options/programOptions.h"
#include "text/countedString.h"
#include "ui/toolkit.h"

namespace options {

// What the menu changes besides the options record.
struct OptionsMenuPlace {
  // The root's default data directory: F8 starts the chooser there and it
  // becomes the directory the chooser last entered.
  text::CountedString<64>& dataDirectory;
  // The loaded description's setting.
  uint8_t& copyDefaultData;
  // Makes the input system's own directory current before the file is
  // written (the chooser leaves the process where the user ended).
  std::function<void()> enterProgramDirectory;
};

// False only when the options file could not be written; the options then
// hold for this run. Nothing happens when the screen cannot be saved.
bool ChangeOptions(ui::Toolkit& tk, platform::DosFileSystem& files, const OptionsEnvironment& environment,
                   ProgramOptions& options, const OptionsMenuPlace& place);

// The chooser behind F8, on drives and directories only.
void SelectDefaultDataDirectory(ui::Toolkit& tk, platform::DosFileSystem& files, text::CountedString<64>& dataDirectory);

// The line that says the file was not written.
inline constexpr std::string_view kOptionsNotWritten =
    "OPTIONS FILE COULD NOT BE WRITTEN.  THE CHANGES HOLD UNTIL THE PROGRAM ENDS.";

}  // namespace options

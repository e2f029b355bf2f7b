// The dialogue after a run that left a list of selections for TAV: the
// user marks the selections to pass on, F10 writes them into the export
// files, and the list file is deleted whatever was chosen.
#pragma once

#include <functional>
#include <string>

#include "platform/dosFileSystem.h"
#include "ui/toolkit.h"

namespace exports {

struct SelectionDialogue {
  // The list file: the data file's name with the extension "tai".
  std::string listFile;
  // Makes the default data directory current: the export files go there.
  std::function<void()> enterDataDirectory;
  // F9: the run's report (nothing when not given).
  std::function<void()> viewRunOutput;
};

// Nothing when there is no list file, or no memory to save the screen (the
// file then stays for the next start).
void MarkSelections(ui::Toolkit& tk, platform::DosFileSystem& files, const SelectionDialogue& dialogue);

}  // namespace exports

// The commands of the editing keys that parts above the editor carry out:
// loading and saving data files, printing, schedules, options, runs and the
// selections a run left. Main control implements them over those parts; a
// command whose part is not there does nothing, which is what the defaults do.
// The editor's own menus and help are no hooks: the keys call them directly.
#pragma once

#include <string_view>

namespace editor {

class CommandHooks {
 public:
  virtual ~CommandHooks() = default;

  // F3: the list of data files and the loading of the one chosen. True when a
  // file was loaded (the first screen is then shown from its first field);
  // false when the list was left without a choice or could not be opened.
  virtual bool LoadDataFile() { return false; }
  // F4 and Alt-E: saving the input data file, asked only when there is a data
  // file name. True when the file was written.
  virtual bool SaveDataFile() { return false; }
  // Alt-E after a successful save: the file in the external text editor.
  virtual void EditDataFile() {}
  // F9: the print dialogue for the data file.
  virtual void SelectPrintOptions() {}
  // F10: the check of all input, the save and the run of the calculation
  // program. A failed check leaves its position current and its message
  // pending; the editor shows the position on its next pass.
  virtual void SaveAndRun() {}
  // Alt-O: the options menu.
  virtual void ChangeOptions() {}
  // Alt-F4: the schedule graph of the current page. True when it was shown
  // (the editing screen is then drawn again).
  virtual bool ShowSchedule() { return false; }
  // With Auto Print on, the report the calculation program left, printed when
  // editing resumes.
  virtual void PrintTextFile(std::string_view fileName, int pageLength, bool postScript) {
    (void)fileName, (void)pageLength, (void)postScript;
  }
  // When editing resumes: the marking of the selections a run left.
  virtual void MarkSelections() {}
};

}  // namespace editor

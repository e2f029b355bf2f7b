// What the editing keys ask of the parts outside the editor, carried out over
// the program: loading and saving the data file, running the calculation
// program and the text editor. Commands of parts not yet in the system keep
// the editor's defaults, which do nothing.
#pragma once

#include "program.h"
#include "editor/commandHooks.h"
#include "editor/editorContext.h"
#include "print/printOptions.h"

namespace control {

class Commands final : public editor::CommandHooks {
 public:
  explicit Commands(Program& program) : program_(program) {}

  bool LoadDataFile() override;
  bool SaveDataFile() override;
  void SaveAndRun() override;
  void EditDataFile() override;
  bool ShowSchedule() override;
  void ChangeOptions() override;
  void MarkSelections() override;
  void SelectPrintOptions() override;
  void PrintTextFile(std::string_view fileName, int pageLength, bool postScript) override;

 private:
  editor::EditorContext Context();

  Program& program_;
  print::PrintSettings printSettings_;  // the page size chosen, for the rest of the run
};

// The calculation program on the saved data (or its free-format file):
// the command is handed to the root and this start ends. Returns when the
// free-format file could not be written (after the disk-full report).
void RunCalculation(Program& program);
// The data file in the external editor, or the " NOT FOUND" message.
void EditDataFileInEditor(Program& program);

}  // namespace control

#include "commands.h"

#include "handBack.h"
#include "loadList.h"
#include "programOptionsMenu.h"
#include "scheduleCommands.h"
#include "selectionCommands.h"
#include "data/dataFileName.h"
#include "fileDialogues/saveDataFile.h"
#include "editor/checkAllInput.h"
#include "options/optionsFile.h"
#include "optionsMenu/optionsMenu.h"
#include "print/printTextFile.h"
#include "runs/freeFormatFile.h"
#include "runs/runCommands.h"
#include "ui/console.h"
#include "ui/messages.h"
#include "ui/quietFiles.h"
#include "ui/screenOutput.h"

namespace control {

using root::RootBlock;

namespace {

// The data file name with the default data directory when it has none,
// kept so in the root's block.
data::DataFileName PrefixedDataFileName(Program& program) {
  RootBlock& root = program.Root();
  const std::string_view extension = program.description.dataExtension.View();
  root.Set(RootBlock::dataFileName, data::DataFileName::InDirectory(root.Get(RootBlock::dataFileName).View(),
                                                                    root.Get(RootBlock::dataDirectory).View(), extension)
                                        .Path());
  return data::DataFileName::AsGiven(root.Get(RootBlock::dataFileName).View(), extension);
}

[[noreturn]] void HandBackAtCurrentPage(Program& program) {
  data::InputData& data = *program.data;
  // Without a shown alternative there is no current page to record, so page 1 is recorded.
  const data::Alternative* alternative = data::ShownAlternative(data, data.currentScreen);
  HandBack(program, data.currentScreen, alternative ? alternative->currentPage : 1);
}

}  // namespace

void RunCalculation(Program& program) {
  data::InputData& data = *program.data;
  // The free-format file is written before the command is set, so a failed write returns to the
  // caller with pendingCommand untouched. Descriptions without such a file skip the write.
  if (program.description.HasFreeFormatFile() &&
      !runs::WriteFreeFormatFile(data, program.machine.files, program.Root().Get(RootBlock::metricUnits) == 1)) {
    ui::ReportDiskFull(program.toolkit);
    return;
  }
  ui::ShowPrompt(program.toolkit, "RUNNING " + program.Root().Get(RootBlock::programName).Str());
  ui::ClearScreen(program.toolkit);
  EnterProgramDirectory(program);
  program.pendingCommand = runs::CalculationArgument(program.description, PrefixedDataFileName(program));
  // An empty commandProgram makes HandBack take the description's runProgram; a path left here
  // would be run in its place.
  program.commandProgram.clear();
  HandBackAtCurrentPage(program);
}

void EditDataFileInEditor(Program& program) {
  EnterProgramDirectory(program);
  const std::string editor =
      runs::EditorPath(options::HomeDirectory(program.machine.files, program.optionsEnvironment));
  if (!ui::FileExists(program.machine.files, editor)) {
    ui::MessageWaitEsc(program.toolkit, editor + " NOT FOUND");
    return;
  }
  program.pendingCommand = runs::EditArgument(PrefixedDataFileName(program));
  program.Root().Set(RootBlock::editorRunMarker, root::kMarkerSet);
  program.commandProgram = editor;
  HandBackAtCurrentPage(program);
}

bool Commands::LoadDataFile() { return LoadChosenDataFile(program_); }

bool Commands::SaveDataFile() { return fileDialogues::SaveDataFile(program_.toolkit, program_.machine.files, *program_.data); }

editor::EditorContext Commands::Context() {
  return {program_.toolkit, *program_.data, program_.Root(), program_.reader, program_.machine.files};
}

// Schedule pages are normalised first, so the check and the save both work on them in that form. A
// true result from CheckAllInput stops the command, and so does a save that returns false, so the
// calculation is not started after a failed save.
void Commands::SaveAndRun() {
  NormaliseSchedulePages(program_);
  auto ctx = Context();
  if (editor::CheckAllInput(ctx)) return;
  if (SaveDataFile()) RunCalculation(program_);
}

void Commands::EditDataFile() { EditDataFileInEditor(program_); }

bool Commands::ShowSchedule() { return ShowCurrentSchedule(program_); }

void Commands::ChangeOptions() {
  // The field editor shows it once, on the screen shown again after the menu.
  if (!ChangeProgramOptions(program_)) program_.Root().Set(RootBlock::message, options::kOptionsNotWritten);
}

void Commands::MarkSelections() { MarkRunSelections(program_); }

// A printout that went wrong is told on the message line of the editor's
// next pass, once the screen is back.
void Commands::SelectPrintOptions() {
  auto ctx = Context();
  RootBlock& root = program_.Root();
  const auto problem = print::SelectPrintOptions(ctx, *program_.machine.printer, root.Get(RootBlock::dataFileName),
                                                 root.Get(RootBlock::dataDirectory), printSettings_);
  if (problem) program_.Root().Set(RootBlock::message, *problem);
}

void Commands::PrintTextFile(std::string_view fileName, int pageLength, bool postScript) {
  const auto problem = print::PrintTextFile(program_.toolkit, program_.machine.files, *program_.machine.printer, fileName,
                                             pageLength, postScript);
  if (problem) program_.Root().Set(RootBlock::message, *problem);
}

}  // namespace control

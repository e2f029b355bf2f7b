#include "autoPrintAfterRun.h"

#include <string>

#include "data/dataFileName.h"
#include "editor/resumeEditing.h"
#include "print/printTextFile.h"
#include "ui/quietFiles.h"

namespace control {

using root::RootBlock;

void AutoPrintBeforeTheEnd(Program& program) {
  RootBlock& root = program.Root();
  if (!root.IsSet(RootBlock::autoPrint)) return;
  const std::string report =
      data::DataFileName::AsGiven(root.Get(RootBlock::dataFileName).View(), program.description.dataExtension.View())
          .WithExtension(editor::kReportExtension);
  if (!ui::FileExists(program.machine.files, report)) return;
  const auto problem = print::PrintTextFile(program.toolkit, program.machine.files, *program.machine.printer, report,
                                            editor::kReportPageLength, program.options.postScriptPrinter != 0);
  if (problem) program.farewell += *problem + "\n";
}

}  // namespace control

#include "selectionCommands.h"

#include "data/dataFileName.h"
#include "export/markSelections.h"
#include "handBack.h"
#include "print/viewTextFile.h"

namespace control {

void MarkRunSelections(Program& program) {
  const std::string dataFileName = program.Root().Get(root::RootBlock::dataFileName).Str();
  exports::SelectionDialogue dialogue;
  dialogue.listFile =
      data::DataFileName::AsGiven(dataFileName, program.description.dataExtension.View()).WithExtension("tai");
  dialogue.enterDataDirectory = [&program] { EnterDataDirectory(program); };
  dialogue.viewRunOutput = [&program, dataFileName] {
    print::ViewRunOutput(program.toolkit, program.machine.files, dataFileName);
  };
  exports::MarkSelections(program.toolkit, program.machine.files, dialogue);
}

}  // namespace control

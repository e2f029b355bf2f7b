#include "selectionCommands.h"

#include "export/markSelections.h"
#include "handBack.h"
#include "print/viewTextFile.h"

namespace control {

void MarkRunSelections(Program& program) {
  exports::SelectionDialogue dialogue;
  dialogue.dataFileName = program.Root().Get(root::RootBlock::dataFileName).Str();
  dialogue.enterDataDirectory = [&program] { EnterDataDirectory(program); };
  dialogue.viewRunOutput = [&program, name = dialogue.dataFileName] { print::ViewRunOutput(program.toolkit, program.machine.files, name); };
  exports::MarkSelections(program.toolkit, program.machine.files, dialogue);
}

}  // namespace control

#include "selectionCommands.h"

#include "export/markSelections.h"
#include "handBack.h"

namespace control {

void MarkRunSelections(Program& program) {
  exports::SelectionDialogue dialogue;
  dialogue.dataFileName = program.Root().Get(root::RootBlock::dataFileName).Str();
  dialogue.enterDataDirectory = [&program] { EnterDataDirectory(program); };
  exports::MarkSelections(program.toolkit, dialogue);
}

}  // namespace control

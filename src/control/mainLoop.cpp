#include "mainLoop.h"

#include "fieldActions.h"
#include "loadDescription.h"
#include "loadList.h"
#include "startMenu.h"
#include "data/pagesAndAlternatives.h"
#include "data/dataFileName.h"
#include "data/sections.h"
#include "editor/editingPass.h"
#include "editor/resumeEditing.h"
#include "editor/statusLine.h"
#include "platform/stop.h"
#include "ui/console.h"
#include "ui/quietFiles.h"
#include "ui/screenOutput.h"

namespace control {

using root::RootBlock;

void RunMainLoop(Program& program) {
  LoadDescription(program);
  if (program.exitRequested) return;
  ui::Toolkit& tk = program.toolkit;
  RootBlock& root = program.Root();
  data::InputData& data = *program.data;
  editor::EditorContext ctx{tk, data, program.Root(), program.reader, program.machine.files};

  ui::ClearScreen(tk);
  ShowFirstScreenTexts(program);
  editor::ShowStatusCorner(ctx);
  ui::WriteLegend(tk, "F1-field help F3-                        F7-prev screen F9 -print", 1, 24, true);
  ui::WriteLegend(tk, "F2-key help   F4-save                    F8-next screen F10-save/run", 1, 25, true);

  // Without one alternative there is nothing to edit and no key is read;
  // going on would loop for ever.
  if (!data::AddAlternative(data, program.description.copyDefaultData != 0, false))
    platform::RuntimeErrorStop(platform::kHeapOverflowError);
  data::MarkSectionInUse(data, 1);
  data.currentScreen = 1;

  const auto dataFileName = root.Get(RootBlock::dataFileName);
  if (!dataFileName.Empty()) {
    const std::string_view extension = program.description.dataExtension.View();
    root.Set(RootBlock::dataFileName,
             data::DataFileName::InDirectory(dataFileName.View(), root.Get(RootBlock::dataDirectory).View(), extension)
                 .Path());
    // The name as the block keeps it is the one the load opens.
    const auto kept = root.Get(RootBlock::dataFileName);
    if (ui::FileExists(program.machine.files, data::DataFileName::AsGiven(kept.View(), extension).File()))
      LoadNamedDataFile(program);
  }

  editor::ResumeEditing(ctx, *program.hooks, program.loadAtStart, program.exitRequested);
  editor::EditingLoop loop;
  const editor::FieldActions actions = MakeFieldActions(program);
  while (!program.exitRequested) {
    // A load or reset that found no memory for the first alternative.
    if (data.alternativeCount < 1) platform::RuntimeErrorStop(platform::kHeapOverflowError);
    editor::EditingPass(ctx, *program.hooks, actions, loop, program.exitRequested);
  }
  program.exitRequested = true;
}

}  // namespace control

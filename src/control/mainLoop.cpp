#include "mainLoop.h"

#include "commandLine.h"
#include "fieldActions.h"
#include "handBack.h"
#include "loadList.h"
#include "printerClash.h"
#include "programOptionsMenu.h"
#include "data/pagesAndAlternatives.h"
#include "data/prefixDataDirectory.h"
#include "data/screenTexts.h"
#include "data/sections.h"
#include "editor/editingPass.h"
#include "editor/resumeEditing.h"
#include "editor/statusLine.h"
#include "options/optionsMenu.h"
#include "description/descriptionHeader.h"
#include "description/dosDescriptionFile.h"
#include "description/screenDefinitions.h"
#include "ui/boxes.h"
#include "ui/console.h"
#include "ui/descriptionBox.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"
#include "platform/stop.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace control {

using root::RootBlock;

namespace {

// The console lines of a start that cannot go on, then a plain hand-back.
[[noreturn]] void AbortWithKey(Program& program, std::initializer_list<std::string_view> lines) {
  ui::ClearScreen(program.toolkit);
  for (std::string_view line : lines) ui::ConsoleWriteLine(program.toolkit, line);
  ui::ConsoleWriteLine(program.toolkit, "");
  ui::ConsoleWrite(program.toolkit, "Strike any key to continue...");
  ui::GetKey(program.toolkit);
  HandBackEmpty(program);
}

void ShowFirstScreenTexts(Program& program) {
  if (const description::ScreenDef* first = description::ScreenAt(program.description, 1))
    data::ShowScreenTexts(program.toolkit, *first);
}

}  // namespace

void ShowProgramDescription(Program& program) {
  ui::DescriptionLines lines;
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = program.description.descriptionLines[i];
  ui::ShowDescriptionBox(program.toolkit, lines, "PROGRAM DESCRIPTION", 0);
}

void LoadDescription(Program& program) {
  ui::Toolkit& tk = program.toolkit;
  RootBlock& root = program.Root();
  tk.shiftDisplayOn = false;
  EnterProgramDirectory(program);

  const std::string programName = root.Get(RootBlock::programName).Str();
  const platform::DosStatus opened =
      description::OpenDescription(program.machine.files, programName + ".inp", program.reader);
  if (!opened) AbortWithKey(program, {programName, "Program selected not found.", "Program aborted."});

  program.reader.FillBuffer(0);
  auto header = description::ReadDescriptionHeader(program.reader);
  if (!header) AbortWithKey(program, {header.Error().message, "Program aborted."});
  program.description = std::move(header.Value());
  CheckCommandLineDataFile(program);
  RefusePrinterOnOwnFiles(program);

  if (editor::AfterRun(tk, program.description, program.Root()) == editor::AfterRunOutcome::kEndNow)
    HandBackEmpty(program);

  ui::ClearScreen(tk);
  ui::WriteCentred(tk, program.description.title, 1, tk.display.reverseAttr);
  ui::WriteAt(tk, kVersionText, 72, 1, tk.display.dimAttr);
  ui::WriteCentred(tk, "please wait", 25, tk.display.dimAttr);
  ShowProgramDescription(program);
  program.machine.Present();

  const description::DescriptionStatus screens =
      description::ReadScreens(program.reader, program.description, program.machine.heap);
  if (!screens) AbortWithKey(program, {screens.Error().message, "Program aborted."});
  program.data = std::make_unique<data::InputData>(program.description, program.machine.heap, program.options,
                                                   program.Root());
  // The position as the block keeps it, until editing restores its own.
  program.data->currentAlternative = root.Get(RootBlock::currentAlternative);
  program.data->currentField = root.Get(RootBlock::currentField);

  // A bare name is looked for where it will be loaded from, the data
  // directory, not the program directory that is current here.
  const auto dataFileName = root.Get(RootBlock::dataFileName);
  if (!dataFileName.Empty() &&
      !ui::FileExists(tk, data::PrefixDataDirectory(dataFileName, root.Get(RootBlock::dataDirectory)).Str() + "." +
                              program.description.dataExtension.Str()))
    root.Set(RootBlock::dataFileName, "");
  if (root.Get(RootBlock::dataFileName).Empty()) {
    StartMenu(program);
    RefusePrinterOnOwnFiles(program);  // the data file the user chose
  }
  tk.shiftDisplayOn = true;
}

void StartMenu(Program& program) {
  ui::Toolkit& tk = program.toolkit;
  ui::KeyCode key = 0;
  bool optionsNotWritten = false;  // said once, on the menu drawn again
  do {
    ui::ClearScreen(tk);
    // The calculation program's version; the loading screen shows our own.
    ui::WriteAt(tk, program.description.versionText, 72, 1, tk.display.dimAttr);
    ShowFirstScreenTexts(program);
    ShowProgramDescription(program);
    ui::ShowEscMark(tk);
    tk.mouseRows.Clear();
    tk.mouseRows.AddRange(15, 19);
    tk.mouseRows.Add(25);

    ui::DrawBox(tk, 15, 13, 65, 21, "OPTIONS", tk.display.reverseAttr);
    ui::ShowPrompt(tk, "PRESS KEY FOR DESIRED OPTION");
    if (optionsNotWritten) ui::ShowMessage(tk, options::kOptionsNotWritten);
    optionsNotWritten = false;
    ui::WriteLegend(tk, "F3 - load an existing file", 18, 15, false);
    // Fixed colours, so this entry stays readable whatever the scheme.
    ui::WriteAt(tk, "F5", 18, 16, 15);
    ui::WriteAt(tk, "- correct unreadable display", 21, 16, 7);
    ui::WriteLegend(tk, "F6 - set program options", 18, 17, false);
    ui::WriteLegend(tk, "F10 - start a new file", 17, 18, false);
    ui::WriteLegend(tk, "Esc - exit program", 17, 19, false);

    key = ui::WaitForKey(tk, 0, 0, 0, ui::KeySet{ui::key::kEsc, ui::key::kF3, ui::key::kF5, ui::key::kF6, ui::key::kF10});
    if (key == ui::key::kF6) {
      ui::ClearScreen(tk);
      optionsNotWritten = !ChangeProgramOptions(program);
    } else if (key == ui::key::kF5) {
      ui::ToggleUnreadableDisplay(tk);
    }
  } while (key != ui::key::kEsc && key != ui::key::kF3 && key != ui::key::kF10);

  if (key == ui::key::kF3) program.loadAtStart = true;
  if (key == ui::key::kEsc) program.exitRequested = true;
}

void RunMainLoop(Program& program) {
  LoadDescription(program);
  if (program.exitRequested) return;
  ui::Toolkit& tk = program.toolkit;
  RootBlock& root = program.Root();
  data::InputData& data = *program.data;
  editor::EditorContext ctx{tk, data, program.Root(), program.reader};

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
    root.Set(RootBlock::dataFileName, data::PrefixDataDirectory(dataFileName, root.Get(RootBlock::dataDirectory)));
    const auto prefixed = root.Get(RootBlock::dataFileName);
    if (ui::FileExists(tk, prefixed.Str() + "." + program.description.dataExtension.Str())) LoadNamedDataFile(program);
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

#include "loadDescription.h"

#include "autoPrintAfterRun.h"
#include "commandLine.h"
#include "handBack.h"
#include "printerClash.h"
#include "startMenu.h"
#include "data/dataFileName.h"
#include "description/descriptionHeader.h"
#include "description/dosDescriptionFile.h"
#include "description/screenDefinitions.h"
#include "editor/statusLine.h"
#include "ui/console.h"
#include "ui/descriptionBox.h"
#include "ui/getKey.h"
#include "ui/quietFiles.h"
#include "ui/screenOutput.h"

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

  auto header = description::ReadDescriptionHeader(program.reader);
  if (!header) AbortWithKey(program, {header.Error().message, "Program aborted."});
  program.description = std::move(header.Value());
  CheckCommandLineDataFile(program);
  RefusePrinterOnOwnFiles(program);

  if (editor::AfterRun(tk, program.description, program.Root(), root::DosArea(program.machine.rootMemory)) == editor::AfterRunOutcome::kEndNow) {
    AutoPrintBeforeTheEnd(program);
    HandBackEmpty(program);
  }

  ui::ClearScreen(tk);
  ui::WriteCentred(tk, program.description.title, 1, tk.display.reverseAttr);
  ui::WriteAt(tk, kVersionText, 72, 1, tk.display.dimAttr);
  ui::WriteCentred(tk, "please wait", 25, tk.display.dimAttr);
  ShowProgramDescription(program);
  program.machine.UserTerminal().Present();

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
      !ui::FileExists(program.machine.files,
                      data::DataFileName::InDirectory(dataFileName.View(), root.Get(RootBlock::dataDirectory).View(),
                                                      program.description.dataExtension.View())
                          .File()))
    root.Set(RootBlock::dataFileName, "");
  if (root.Get(RootBlock::dataFileName).Empty()) {
    StartMenu(program);
    RefusePrinterOnOwnFiles(program);  // the data file the user chose
  }
  tk.shiftDisplayOn = true;
}

}  // namespace control

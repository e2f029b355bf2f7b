/*
 * Runs one start of the input system in a fixed order and turns its end into an exit code. The
 * hand-back throws ProgramTermination, which unwinds through MainProgram to RunProgram.
 */
#include "mainProgram.h"

#include "commandLine.h"
#include "commands.h"
#include "handBack.h"
#include "linkToRoot.h"
#include "mainLoop.h"
#include "ui/askYesNo.h"
#include "ui/screenOutput.h"

namespace control {

using root::RootBlock;

namespace {

[[noreturn]] void MainProgram(Program& program) {
  program.hooks = std::make_unique<Commands>(program);
  ui::InitToolkit(program.toolkit);
  LinkToRoot(program);
  ReadCommandLine(program);
  // Root() dereferences an optional, so this must come after LinkToRoot.
  program.Root().Set(RootBlock::metricUnits, program.options.startInMetric);
  RunMainLoop(program);
  // data stays null until a description is loaded.
  if (program.data && program.data->dataChanged && ui::AskYesNo(program.toolkit, "Save Input Data"))
    program.hooks->SaveDataFile();
  HandBackEmpty(program);
}

}  // namespace

int RunProgram(Program& program) {
  try {
    MainProgram(program);
  } catch (const ProgramTermination& termination) {
    return termination.exitCode;
  }
}

}  // namespace control

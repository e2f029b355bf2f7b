#include "handBack.h"

#include "root/handBackArea.h"
#include "root/rootDirectories.h"
#include "platform/residentPrograms.h"
#include "platform/stop.h"
#include "ui/console.h"
#include "text/timeText.h"

namespace control {

using root::RootBlock;

void EnterProgramDirectory(Program& program) { root::EnterProgramDirectory(program.machine.files, program.Root()); }

void EnterDataDirectory(Program& program) { root::EnterDataDirectory(program.machine.files, program.Root()); }

void EndProgram(Program& program, int exitCode) {
  // The mode is set before the throw, since nothing after the throw runs.
  program.machine.video.SetMode(program.toolkit.display.screenMode);
  throw ProgramTermination{exitCode};
}

void HandBack(Program& program, int screenNumber, int pageNumber) {
  RootBlock& root = program.Root();
  const std::string& companion = program.machine.settings.companionPath;
  if (platform::CompanionPresent(companion))
    platform::WriteCompanionDataFileName(companion, root.Get(RootBlock::dataFileName));

  platform::Clock& clock = *program.machine.clock;
  root.Set(RootBlock::handBackDate, text::DateText(clock));
  root.Set(RootBlock::handBackTime, text::TimeText(clock));
  root.Set(RootBlock::handBackScreen, static_cast<uint16_t>(screenNumber));
  root.Set(RootBlock::handBackPage, static_cast<uint16_t>(pageNumber));
  if (program.data) {
    // The editor keeps its position in the screen data; the block holds it
    // for the next start and for the calculation program.
    root.Set(RootBlock::currentAlternative, static_cast<uint16_t>(program.data->currentAlternative));
    root.Set(RootBlock::currentField, static_cast<uint16_t>(program.data->currentField));
  }
  // handBackAlternative follows currentAlternative, which the screen data
  // keeps in the block as it changes.
  root.Set(RootBlock::handBackAlternative, root.Get(RootBlock::currentAlternative));

  if (program.pendingCommand.empty()) {
    EnterProgramDirectory(program);
    program.reader.Close();
    EndProgram(program, 0);
  }

  root.Set(RootBlock::returnMarker, root::kMarkerSet);
  const std::string runProgram =
      program.commandProgram.empty() ? program.description.runProgram.Str() : program.commandProgram;
  program.reader.Close();
  root::LeaveCommand(program.machine.rootMemory, runProgram, program.pendingCommand);
  EndProgram(program, 0);
}

void HandBackEmpty(Program& program) {
  ui::ClearScreen(program.toolkit);
  // Dropping the pending command makes HandBack take its branch that leaves nothing to run.
  program.pendingCommand.clear();
  HandBack(program, 1, 1);
}

}  // namespace control

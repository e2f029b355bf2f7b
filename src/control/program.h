// The state of one start of the input system, from start-up to the hand-back:
// the toolkit, the root's block, the options, the open description and the
// main loop's values. Built once by the program's entry and passed to every
// routine of main control.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/inputData.h"
#include "editor/commandHooks.h"
#include "description/descriptionReader.h"
#include "description/programDescription.h"
#include "platform/programManners.h"
#include "options/optionsFile.h"
#include "options/programOptions.h"
#include "platform/machine.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace control {

inline constexpr std::string_view kVersionText = platform::kSystemVersion;

// How a start of the input system ends: thrown by the hand-back, caught by
// RunProgram, so that everything on the way is closed as it unwinds.
struct ProgramTermination {
  int exitCode = 0;
};

struct Program {
  Program(platform::Machine& m, std::vector<std::string> commandLine)
      : Program(m, std::move(commandLine), options::OptionsEnvironment::Of(m.settings)) {}
  Program(platform::Machine& m, std::vector<std::string> commandLine, options::OptionsEnvironment environment)
      : machine(m), toolkit(m), parameters(std::move(commandLine)), optionsEnvironment(std::move(environment)) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  platform::Machine& machine;
  ui::Toolkit toolkit;
  std::vector<std::string> parameters;  // the command line, program name first
  options::OptionsEnvironment optionsEnvironment;
  options::ProgramOptions options;

  std::optional<root::RootBlock> root;  // found by LinkToRoot
  bool firstStart = false;

  description::DescriptionReader reader;  // the open description
  description::ProgramDescription description;

  // The argument of the command to hand back, empty when nothing is to run,
  // and the program for an editor run (empty: the description's runProgram).
  std::string pendingCommand;
  std::string commandProgram;

  bool exitRequested = false;
  bool loadAtStart = false;
  // The data file name came from the command line, unchecked so far.
  bool dataFileFromCommandLine = false;

  // The user's data and the editor's position, made once the description is
  // loaded (it holds the description by reference).
  std::unique_ptr<data::InputData> data;
  // What the editing keys ask of the parts outside the editor.
  std::unique_ptr<editor::CommandHooks> hooks = std::make_unique<editor::CommandHooks>();

  // Said on the console once the terminal is given back (a message that the
  // closing screen would otherwise wipe away).
  std::string farewell;

  root::RootBlock& Root() { return *root; }
};

}  // namespace control

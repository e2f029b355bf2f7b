#include "commandLine.h"

#include <vector>

#include "handBack.h"
#include "platform/dosName.h"
#include "platform/dosPath.h"
#include "platform/stop.h"
#include "description/descriptionHeader.h"
#include "description/dosDescriptionFile.h"
#include "ui/chooseFromList.h"
#include "ui/console.h"
#include "ui/directoryList.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "text/textRoutines.h"

namespace control {

using root::RootBlock;

namespace {

constexpr size_t kDirectoryCapacity = 64;

// A directory named on the command line that the block cannot hold is told
// about, never cut.
void CheckDirectoryFits(Program& program, const std::string& directory) {
  if (directory.size() <= kDirectoryCapacity) return;
  program.farewell = "The data directory " + directory + " is longer than the " +
                     std::to_string(kDirectoryCapacity) +
                     " characters the root keeps; map a drive to it (QEL_DRIVES) and name it through that drive.\n";
  EndProgram(program, 3);
}

std::string EntryName(std::string_view entry) { return text::TrimRight(entry.substr(0, 8), ' ').Str(); }

// The entry with the program's title in place of the file details.
std::string TitledEntry(Program& program, std::string_view entry) {
  const std::string name = EntryName(entry);
  description::DescriptionReader reader;
  const platform::DosStatus opened = description::OpenDescription(program.machine.files, name + ".inp", reader);
  if (!opened) platform::RuntimeErrorStop(static_cast<int>(opened.Error()));
  const auto header = description::ReadDescriptionHeader(reader);
  reader.Close();
  const std::string head(entry.substr(0, 9));
  // A damaged description is listed in words rather than with a garbage title.
  return head + (header ? header->title.Str() : header.Error().message);
}

}  // namespace

void ReadCommandLine(Program& program) {
  EnterProgramDirectory(program);
  RootBlock& root = program.Root();
  if (root.IsSet(RootBlock::returnMarker)) return;
  const auto& p = program.parameters;
  if (p.empty()) {
    SelectProgram(program);
    return;
  }
  root.Set(RootBlock::programName, text::UpperCase(p[0]));
  if (p.size() >= 2) {
    root.Set(RootBlock::dataFileName, text::UpperCase(p[1]));
    program.dataFileFromCommandLine = true;
  }
  if (p.size() >= 3) {
    const std::string directory = text::UpperCase(p[2]).Str();
    CheckDirectoryFits(program, directory);
    root.Set(RootBlock::dataDirectory, directory);
  }
}

void CheckCommandLineDataFile(Program& program) {
  if (!program.dataFileFromCommandLine) return;
  program.dataFileFromCommandLine = false;
  const std::string name = program.Root().Get(RootBlock::dataFileName).Str();
  if (name.empty()) return;
  const size_t lastStart = name.find_last_of("\\:") == std::string::npos ? 0 : name.find_last_of("\\:") + 1;
  const std::string last = name.substr(lastStart);
  std::string problem;
  if (name.find(' ') != std::string::npos) {
    problem = "DO NOT ENTER SPACES IN A FILE NAME.";
  } else if (last.find('.') != std::string::npos) {
    problem = "DO NOT ENTER AN EXTENSION.  PROGRAM USES ." + program.description.dataExtension.Str();
  } else if (!platform::IsShortNameIgnoringCase(last) || !platform::ParseDosPath(name)) {
    problem = "INVALID FILE NAME.";
  }
  if (problem.empty()) return;
  program.farewell = name + ": " + problem + "\n";
  EndProgram(program, 3);
}

void SelectProgram(Program& program) {
  ui::Toolkit& tk = program.toolkit;
  EnterProgramDirectory(program);
  text::ClearList(tk.list);
  ui::ListDirectory(tk, program.machine.files, "INP", ui::ListingMode::kFiles);

  if (tk.list.Count() == 0) {
    ui::ConsoleWriteLine(tk, "No program specified.");
    ui::ConsoleWriteLine(tk, "Program aborted.");
    ui::ConsoleWriteLine(tk, "");
    ui::ConsoleWrite(tk, "Strike any key to continue...");
    ui::GetKey(tk);
    HandBackEmpty(program);
  }

  int chosen = 1;
  if (tk.list.Count() > 1) {
    std::vector<std::string> entries;
    for (int i = 1; i <= tk.list.Count(); ++i) entries.push_back(TitledEntry(program, tk.list.Entry(i)));
    text::ClearList(tk.list);
    for (const std::string& entry : entries) text::AddToList(tk.list, program.machine.heap, entry);

    ui::ClearScreen(tk);
    ui::KeyCode key = 0;
    chosen = ui::ChooseFromList(tk, key, "Available Q.E.L. Programs", "SELECT PROGRAM TO RUN", 19, 1, 1, 80,
                                ui::KeySet{ui::key::kEsc, ui::key::kF3}, true);
    if (key == ui::key::kEsc || chosen < 1) HandBackEmpty(program);
  }

  program.Root().Set(RootBlock::programName, EntryName(tk.list.Entry(chosen)));
  text::ClearList(tk.list);
}

}  // namespace control

#include "linkToRoot.h"

#include "handBack.h"
#include "text/textRoutines.h"
#include "ui/console.h"

namespace control {

using root::RootBlock;

void SetKeyLegends(ui::Toolkit& tk) {
  tk.altLegend[0] = "F1-erase to eol  E-full screen edit   P-select page D-delete  C-copy   M-metric";
  tk.altLegend[1] = "F2-erase line    F9-toggle auto print S-screen menu O-options I-insert U-undo F4";
  // One control character in each: the arrow of the Ctrl-Left or Ctrl-Right key.
  tk.ctrlLegend[0] = "F7-previous section  " "\x1B" "-beginning of line  PgUp-previous page, stay on same field";
  tk.ctrlLegend[1] = "F8-next section      " "\x1A" "-end of line        PgDn-next page, stay on same field";
}

std::string StartDirectory(Program& program) {
  const auto current = program.machine.files.CurrentDirectory();
  const std::string directory = current ? text::UpperCase(current.Value()).Str() : std::string();
  if (directory.size() > platform::kDosDirectoryCapacity) {
    program.farewell = "The current directory " + directory + " is longer than the " +
                       std::to_string(platform::kDosDirectoryCapacity) +
                       " characters the root keeps; map a drive to it (QEL_DRIVES) and start there.\n";
    EndProgram(program, 3);
  }
  return directory;
}

void LinkToRoot(Program& program) {
  program.root = RootBlock::Find(program.machine.rootMemory);
  if (!program.root) {
    ui::ConsoleWriteLine(program.toolkit, "Input system must use VADUVOZ.COM.  Program aborted");
    // The screen goes with the mode change; say it again where it stays.
    program.farewell =
        "Input system must use VADUVOZ.COM.  Program aborted\n"
        "Start it through the root program: vaduvoz [PROGRAM [DATAFILE [DATADIR]]] (vaduvoz --help).\n";
    // Nothing was done: a script that started it alone must see a failure.
    EndProgram(program, 1);
  }
  RootBlock& root = program.Root();

  if (root.Get(RootBlock::programDirectory).Empty()) {
    root.Set(RootBlock::programDirectory, StartDirectory(program));
    program.firstStart = true;
  }

  options::LoadOptions(program.machine.files, program.optionsEnvironment, program.options,
                       root.Get(RootBlock::programDirectory));

  if (program.firstStart) {
    root.Set(RootBlock::dataDirectory, program.options.defaultDataDirectory);
    for (const root::WordField field :
         {RootBlock::currentAlternative, RootBlock::currentField, RootBlock::handBackScreen,
          RootBlock::handBackAlternative, RootBlock::handBackPage})
      root.Set(field, 1);
  }

  SetKeyLegends(program.toolkit);
  // The section table starts as one section from screen 1 (the description's
  // own default, until its screens are read); the current section is the
  // screen data's, 1 from its start.
}

}  // namespace control

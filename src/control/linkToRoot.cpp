#include "linkToRoot.h"

#include "handBack.h"
#include "ui/console.h"
#include "ui/textRoutines.h"

namespace control {

void SetKeyLegends(ui::Toolkit& tk) {
  tk.altLegend[0] = "F1-erase to eol  E-full screen edit   P-select page D-delete  C-copy   M-metric";
  tk.altLegend[1] = "F2-erase line    F9-toggle auto print S-screen menu O-options I-insert U-undo F4";
  tk.ctrlLegend[0] = std::string("F7-previous section  ") + '\x1B' + "-beginning of line  PgUp-previous page, stay on same field";
  tk.ctrlLegend[1] = std::string("F8-next section      ") + '\x1A' + "-end of line        PgDn-next page, stay on same field";
}

std::string StartDirectory(Program& program) {
  auto& files = program.machine.files;
  const auto host = files.Host().CurrentDirectory();
  if (host) {
    const platform::DosPathLookup lookup = files.DosPathOfHost(host.Value());
    if (!lookup.Ok()) {
      program.farewell = lookup.problem + "\n";
      EndProgram(program, 3);
    }
  }
  const auto current = files.CurrentDirectory();
  return current ? current.Value() : std::string();
}

void LinkToRoot(Program& program) {
  program.root = RootBlock::Find(program.machine.rootMemory);
  if (!program.root) {
    ui::ConsoleWriteLine(program.toolkit, "Input system must use VADUVOZ.COM.  Program aborted");
    // The screen goes with the mode change; say it again where it stays.
    program.farewell = "Input system must use VADUVOZ.COM.  Program aborted\n";
    EndProgram(program, 0);
  }
  RootBlock& root = program.Root();

  if (root.Get(RootBlock::programDirectory).Empty()) {
    root.Set(RootBlock::programDirectory, ui::UpperCase(StartDirectory(program)));
    program.firstStart = true;
  }

  options::LoadOptions(program.machine.files, program.optionsEnvironment, program.options,
                       root.Get(RootBlock::programDirectory));

  if (program.firstStart) {
    root.Set(RootBlock::dataDirectory, program.options.defaultDataDirectory);
    for (const WordField field : {RootBlock::currentAlternative, RootBlock::currentField, RootBlock::handBackScreen,
                                  RootBlock::handBackAlternative, RootBlock::handBackPage})
      root.Set(field, 1);
  }

  SetKeyLegends(program.toolkit);

  program.description.sectionCount = 1;
  program.description.sections[0].firstScreen = 1;
  program.description.currentSection = 1;
}

}  // namespace control

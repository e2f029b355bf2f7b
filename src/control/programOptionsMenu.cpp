#include "programOptionsMenu.h"

#include "handBack.h"
#include "optionsMenu/optionsMenu.h"

namespace control {

bool ChangeProgramOptions(Program& program) {
  root::RootBlock& block = program.Root();
  text::CountedString<64> dataDirectory = block.Get(root::RootBlock::dataDirectory);
  const options::OptionsMenuPlace place{dataDirectory, program.description.copyDefaultData,
                                        [&program] { EnterProgramDirectory(program); }};
  const bool written = options::ChangeOptions(program.toolkit, program.machine.files, program.optionsEnvironment, program.options, place);
  block.Set(root::RootBlock::dataDirectory, dataDirectory.View());
  return written;
}

}  // namespace control

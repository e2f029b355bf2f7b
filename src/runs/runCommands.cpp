#include "runCommands.h"

#include "freeFormatFile.h"

namespace runs {

std::string CalculationArgument(const description::ProgramDescription& description, const data::DataFileName& dataFile) {
  return description.HasFreeFormatFile() ? dataFile.WithExtension(kFreeFormatExtension) : dataFile.File();
}

std::string EditArgument(const data::DataFileName& dataFile) { return dataFile.File(); }

// The program name takes 13 characters with its backslash, so a home directory of up to 27 leaves
// the path whole.
std::string EditorPath(std::string_view homeDirectory) {
  return (std::string(homeDirectory) + "\\SCRIBLET.COM").substr(0, kEditorPathCapacity);
}

}  // namespace runs

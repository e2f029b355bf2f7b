/*
 * Joins the parts of a run's file arguments and editor path, adding the point or backslash itself.
 */
#include "runCommands.h"

#include "freeFormatFile.h"

namespace runs {

std::string CalculationArgument(const description::ProgramDescription& description, std::string_view dataFileName) {
  return std::string(dataFileName) + "." +
         (description.HasFreeFormatFile() ? std::string("FRE") : description.dataExtension.Str());
}

std::string EditArgument(const description::ProgramDescription& description, std::string_view dataFileName) {
  return std::string(dataFileName) + "." + description.dataExtension.Str();
}

// The program name takes 13 characters with its backslash, so a home directory of up to 27 leaves
// the path whole.
std::string EditorPath(std::string_view homeDirectory) {
  return (std::string(homeDirectory) + "\\SCRIBLET.COM").substr(0, kEditorPathCapacity);
}

}  // namespace runs

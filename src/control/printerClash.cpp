#include "printerClash.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "handBack.h"
#include "data/dataFileName.h"
#include "options/optionsFile.h"

namespace control {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::equivalent(a, b, error)) return true;
  // Neither may exist yet: then their names tell.
  const auto left = std::filesystem::weakly_canonical(a, error);
  if (error) return false;
  const auto right = std::filesystem::weakly_canonical(b, error);
  return !error && left == right;
}

}  // namespace

void RefusePrinterOnOwnFiles(Program& program) {
  const std::optional<std::string> printerFile = program.machine.printer->HostFile();
  if (!printerFile) return;
  platform::DosFileSystem& files = program.machine.files;
  const root::RootBlock& root = program.Root();
  std::vector<std::pair<std::string, std::string>> own = {
      {"the description", root.Get(root::RootBlock::programName).Str() + ".INP"},
      {"the options file", options::OptionsFileName(files, program.optionsEnvironment)},
  };
  if (const auto dataFile = root.Get(root::RootBlock::dataFileName); !dataFile.Empty())
    own.emplace_back("the data file", data::DataFileName::InDirectory(dataFile.View(),
                                                                      root.Get(root::RootBlock::dataDirectory).View(),
                                                                      program.description.dataExtension.View())
                                          .File());
  for (const auto& [what, dosPath] : own) {
    const auto host = files.HostPathOf(dosPath, platform::PathUse::kCreate);
    if (!host || !SameFile(*printerFile, host.Value())) continue;
    program.farewell = "QEL_PRINTER names " + what + " " + dosPath +
                       ": every printout would be appended to it. Name another file or a printer command.\n";
    EndProgram(program, 1);
  }
}

}  // namespace control

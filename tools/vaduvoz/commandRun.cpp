#include "vaduvoz/commandRun.h"

#include <cerrno>
#include <filesystem>

#include "vaduvoz/childProcess.h"
#include "vaduvoz/programSearch.h"

namespace vaduvoz {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

int ReturnCodeOfStartError(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR: return kPathNotFound;
    case EACCES:
    case EPERM: return kAccessDenied;
    case ENOMEM:
    case E2BIG: return kInsufficientMemory;
    case ENOEXEC: return kInvalidFormat;
    default: return kFileNotFound;
  }
}

}  // namespace

bool IsDosPath(std::string_view text) {
  return text.find('\\') != std::string_view::npos || (text.size() >= 2 && text[1] == ':');
}

int RunHandedBackCommand(const control::HandBackCommand& command, std::string_view programDirectory,
                         const HostPathOf& hostPathOf, const std::vector<std::string>& environment) {
  std::string workingDirectory;
  if (!programDirectory.empty()) {
    const auto host = hostPathOf(programDirectory);
    if (!host) return kPathNotFound;
    workingDirectory = *host;
  }

  const std::string_view program = TrimBlanks(command.program);
  if (program.empty()) return kFileNotFound;
  std::string searchDirectory = workingDirectory;
  std::string name(program);
  if (IsDosPath(program)) {
    const auto host = hostPathOf(program);
    if (!host) return kPathNotFound;
    const std::filesystem::path path(*host);
    searchDirectory = path.parent_path().string();
    name = path.filename().string();
  }
  const auto resolved = ResolveProgram(searchDirectory, name);
  if (!resolved) return kFileNotFound;

  // The argument is one argument, whatever it holds; a DOS path in it is
  // given as the host path it names, anything else as it stands.
  std::vector<std::string> arguments = {*resolved};
  if (!command.argument.empty()) {
    const auto host = IsDosPath(command.argument) ? hostPathOf(command.argument) : std::nullopt;
    arguments.push_back(host ? *host : command.argument);
  }
  const ChildResult result = RunChild({*resolved, arguments, environment, workingDirectory});
  return result.exitCode ? *result.exitCode : ReturnCodeOfStartError(result.startError);
}

}  // namespace vaduvoz

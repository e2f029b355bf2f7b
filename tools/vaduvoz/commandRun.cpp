#include "vaduvoz/commandRun.h"

#include <optional>
#include <string>

#include "platform/hostPathForm.h"
#include "vaduvoz/childProcess.h"
#include "vaduvoz/hostProgram.h"
#include "vaduvoz/programSearch.h"

namespace vaduvoz {
namespace {

using platform::DosError;
using platform::PathUse;

CommandOutcome ReturnCode(DosError error) { return {static_cast<int>(error), false}; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

CommandOutcome RunHandedBackCommand(const root::HandBackCommand& command, std::string_view programDirectory,
                         platform::DosFileSystem& files, const std::vector<std::string>& environment) {
  std::string workingDirectory;
  if (!programDirectory.empty()) {
    if (const auto entered = files.ChangeDirectory(programDirectory); !entered) return ReturnCode(entered.Error());
    auto host = files.HostPathOf(programDirectory, PathUse::kDirectory);
    if (!host) return ReturnCode(host.Error());
    workingDirectory = platform::NativePathFromHost(host.Value());
  }

  const std::string_view program = TrimBlanks(command.program);
  if (program.empty()) return ReturnCode(DosError::kFileNotFound);
  std::optional<std::string> found;
  DosError notFound = DosError::kFileNotFound;
  for (const std::string& candidate : ProgramCandidates(program)) {
    auto host = files.HostPathOf(candidate, PathUse::kExisting);
    if (host && IsRegularFile(platform::NativePathFromHost(host.Value()))) {
      found = platform::NativePathFromHost(host.Value());
      break;
    }
    // A missing directory on the way is what to report, not the missing name.
    if (!host && host.Error() == DosError::kPathNotFound) notFound = DosError::kPathNotFound;
  }
  if (!found) return ReturnCode(notFound);

  // The argument is one argument, whatever it holds: a DOS path in it is
  // given as the host path it names, any other text as it stands.
  std::vector<std::string> arguments = {*found};
  if (!command.argument.empty()) {
    auto host = files.HostPathOf(command.argument, PathUse::kCreate);
    arguments.push_back(host ? platform::NativePathFromHost(host.Value()) : command.argument);
  }
  const ChildResult result = RunChild({*found, arguments, environment, workingDirectory});
  if (result.exitCode) return {*result.exitCode, true};
  return ReturnCode(StartError(result.startError));
}

}  // namespace vaduvoz

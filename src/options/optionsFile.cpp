#include "optionsFile.h"

#include <optional>

#include "platform/dosExpand.h"
#include "platform/removeOnSignal.h"
#include "text/textRoutines.h"

namespace options {

std::string HomeDirectory(platform::DosFileSystem& files, const OptionsEnvironment& environment) {
  std::string path = environment.qel.empty() ? std::string("\\QEL") : environment.qel;
  if (!path.empty() && path.back() == '\\') path.pop_back();
  auto expanded = platform::ExpandDosPath(files, path);

  auto remembered = files.CurrentDirectory();
  std::string home;
  // Entering the directory is the test that it exists, so the current one is remembered first and
  // restored below. If the test fails, the current directory serves as home.
  if (expanded && files.ChangeDirectory(expanded.Value())) {
    home = expanded.Value();
  } else if (remembered) {
    home = remembered.Value();
  }
  if (remembered) (void)files.ChangeDirectory(remembered.Value());

  if (home.size() == 3 && home[1] == ':') home.clear();
  return home;
}

std::string OptionsFileName(platform::DosFileSystem& files, const OptionsEnvironment& environment) {
  std::string name = HomeDirectory(files, environment) + "\\";
  if (environment.netUser) {
    name += *environment.netUser;
    name = text::TrimRight(name, ' ').Str();
  } else {
    name += "ZERUDARO";
  }
  return text::CountedString<80>(name).Str() + ".DEF";
}

void LoadOptions(platform::DosFileSystem& files, const OptionsEnvironment& environment, ProgramOptions& options,
                 std::string_view programDirectory) {
  const std::string name = OptionsFileName(files, environment);
  OptionsRecord record{};
  if (auto file = files.Open(name, platform::DosAccess::kRead)) {
    size_t filled = 0;
    while (filled < record.size()) {
      auto n = file->Read(std::span<uint8_t>(record).subspan(filled));
      if (!n || n.Value() == 0) break;
      filled += n.Value();
    }
    (void)file->Close();
  }
  options = DecodeOptions(record);

  if (options.optionsFileName != std::string_view(text::CountedString<80>(name)) ||
      options.defaultDataDirectory.Empty()) {
    options.defaultDataDirectory = programDirectory;
    (void)SaveOptions(files, environment, options);
  }
}

bool SaveOptions(platform::DosFileSystem& files, const OptionsEnvironment& environment, ProgramOptions& options) {
  const std::string name = OptionsFileName(files, environment);
  options.optionsFileName = name;
  const OptionsRecord record = EncodeOptions(options);

  const std::string temporary = name.substr(0, name.size() - 4) + ".$$$";
  // Made anew (a link of that name is not followed), and removed by a signal
  // that ends the program before it takes the options file's name.
  const auto host = files.HostPathOf(temporary, platform::PathUse::kCreate);
  auto file = files.CreateTemporary(temporary);
  if (!file) return false;
  std::optional<platform::RemoveOnEndingSignal> guard;
  if (host) guard.emplace(host.Value());
  const bool written = file->Write(std::span<const uint8_t>(record)) && file->Commit() && file->Close();
  // One step from the old file to the new: no moment without an options file.
  if (written && files.Replace(temporary, name)) {
    if (guard) guard->Release();
    return true;
  }
  (void)files.Delete(temporary);
  return false;
}

}  // namespace options

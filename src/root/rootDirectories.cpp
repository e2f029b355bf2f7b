#include "rootDirectories.h"

#include <string_view>

#include "platform/stop.h"

namespace root {
namespace {

void EnterDirectory(platform::DosFileSystem& files, std::string_view directory) {
  const platform::DosStatus changed = files.ChangeDirectory(directory);
  if (!changed) platform::RuntimeErrorStop(static_cast<int>(changed.Error()));
}

}  // namespace

void EnterProgramDirectory(platform::DosFileSystem& files, const RootBlock& root) {
  EnterDirectory(files, root.Get(RootBlock::programDirectory));
}

void EnterDataDirectory(platform::DosFileSystem& files, const RootBlock& root) {
  EnterDirectory(files, root.Get(RootBlock::dataDirectory));
}

}  // namespace root

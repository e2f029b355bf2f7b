#include "fileDialogues/dataDirectory.h"

#include "platform/stop.h"

namespace fileDialogues {

void EnterDataDirectory(platform::DosFileSystem& files, const root::RootBlock& root) {
  const auto directory = root.Get(root::RootBlock::dataDirectory);
  if (directory.Empty()) return;
  const platform::DosStatus changed = files.ChangeDirectory(directory.View());
  if (!changed) platform::RuntimeErrorStop(static_cast<int>(changed.Error()));
}

}  // namespace fileDialogues

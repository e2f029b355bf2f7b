#include "quietFiles.h"

namespace ui {

bool FileExists(platform::DosFileSystem& files, std::string_view name) {
  platform::DosSearch search;
  return files.FindFirst(name, platform::dosAttribute::kAnyFile, search).Ok();
}

void CloseQuietly(platform::DosFile& file) {
  if (file.IsOpen()) static_cast<void>(file.Close());
}

}  // namespace ui

// The headless display and its dump file.
#include "headlessDisplay.h"

#include <cstdio>

namespace platform {

void HeadlessDisplay::Present(const VideoMemory& video, const MouseDriver& /*mouse*/) {
  ++presentCount_;
  ScreenDump frame = CaptureScreen(video);
  if (frame == lastFrame_) return;
  lastFrame_ = std::move(frame);
  if (!dumpPath_.empty()) WriteDumpFile();
}

// Written beside the target and renamed over it, so a reader never sees half a dump.
void HeadlessDisplay::WriteDumpFile() const {
  const std::string text = FormatScreenDump(lastFrame_);
  const std::string temporary = dumpPath_ + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) == 0 && written)
    std::rename(temporary.c_str(), dumpPath_.c_str());
  else
    std::remove(temporary.c_str());
}

}  // namespace platform

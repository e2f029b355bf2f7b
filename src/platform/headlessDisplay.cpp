// The headless display and its dump file.
#include "headlessDisplay.h"

#include <algorithm>
#include <cstdio>

#include "fileSwap.h"

namespace platform {

void HeadlessDisplay::Present(const VideoMemory& video, const MouseDriver& /*mouse*/) {
  ++presentCount_;
  // Long work presents now and then a screen that has not changed: told
  // from the bytes, without taking the frame apart.
  const auto bytes = video.Bytes();
  if (video.Mode() == lastMode_ && std::equal(bytes.begin(), bytes.end(), lastBytes_.begin(), lastBytes_.end())) return;
  lastMode_ = video.Mode();
  lastBytes_.assign(bytes.begin(), bytes.end());
  ScreenDump frame = CaptureScreen(video);
  if (frame == lastFrame_) return;
  lastFrame_ = std::move(frame);
  if (!dumpPath_.empty()) WriteDumpFile();
}

// Written beside the target and put in its place, so a reader never sees half a dump.
void HeadlessDisplay::WriteDumpFile() const {
  const std::string text = FormatScreenDump(lastFrame_);
  const std::string temporary = dumpPath_ + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written || !PutInPlace(temporary, dumpPath_)) std::remove(temporary.c_str());
}

}  // namespace platform

#include "programOutputScreen.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "windowConsole.h"

namespace platform {
namespace {

constexpr std::streamoff kOutputTailBytes = 64 * 1024;  // far more than a screen of it

std::string TailOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(std::max<std::streamoff>(0, size - kOutputTailBytes));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void LayOutProgramOutput(const std::string& programOutput, VideoMemory& screen) {
  LayOutConsoleText(TailOf(programOutput), screen);
}

bool ProgramOutputScreen::Show(const VideoMemory& video, bool on) {
  if (on == on_) return false;
  on_ = on;
  if (on) {
    snapshot_ = video;
    output_.SetMode(video.Mode());
    output_.SetRows(video.Rows());
    if (!programOutput_.empty()) LayOutProgramOutput(programOutput_, output_);
    composed_ = output_;
  }
  return true;
}

const VideoMemory& ProgramOutputScreen::Shown(const VideoMemory& video) {
  if (!on_ || video.Rows() != snapshot_.Rows() || video.Mode() != snapshot_.Mode()) return video;
  const auto now = video.Bytes();
  const auto then = snapshot_.Bytes();
  const auto out = output_.Bytes();
  const auto composed = composed_.Bytes();
  for (size_t at = 0; at < now.size(); at += VideoMemory::kRowBytes) {
    const bool changed = std::memcmp(&now[at], &then[at], VideoMemory::kRowBytes) != 0;
    std::memcpy(&composed[at], changed ? &now[at] : &out[at], VideoMemory::kRowBytes);
  }
  composed_.SetCursor(video.Cursor());
  return composed_;
}

}  // namespace platform

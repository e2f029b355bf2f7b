// The display of headless runs: shows nothing, counts presents and keeps the
// last frame presented; with a dump file it rewrites that file (a screen dump)
// whenever the frame changes, so that a run that ends in any way leaves its
// last screen behind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "display.h"
#include "screenDump.h"

namespace platform {

class HeadlessDisplay final : public Display {
 public:
  explicit HeadlessDisplay(int availableRows = 50, std::string dumpPath = {})
      : availableRows_(availableRows), dumpPath_(std::move(dumpPath)) {}

  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override { return availableRows_; }

  int PresentCount() const noexcept { return presentCount_; }
  // Empty (no rows) until the first present.
  const ScreenDump& LastFrame() const noexcept { return lastFrame_; }

 private:
  void WriteDumpFile() const;

  int availableRows_;
  std::string dumpPath_;
  int presentCount_ = 0;
  ScreenDump lastFrame_{.mode = 3, .rows = 0, .characters = {}, .attributes = {}};
  // The video memory of the last present, to tell a frame that did not change.
  int lastMode_ = -1;
  std::vector<uint8_t> lastBytes_;
};

}  // namespace platform

// Output that appears whole or not at all: written to a temporary file in the
// target's directory and renamed over the target only when every byte is on
// disk, so a failed run never leaves a half-written or stale-looking file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inpc {

// Empty on success, else what went wrong (naming the file).
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// The same for output written piece by piece as it is made, too large to be
// held whole: the pieces go to a temporary file beside the target, which
// takes the target's name at Finish. Destroyed unfinished, the temporary
// file is removed.
class StreamedOutput {
 public:
  explicit StreamedOutput(std::string path);
  ~StreamedOutput();
  StreamedOutput(const StreamedOutput&) = delete;
  StreamedOutput& operator=(const StreamedOutput&) = delete;

  void Write(std::string_view bytes);
  // Empty on success, else what went wrong. `durable`: on the disk before
  // the rename (what must survive a crash, as a data file).
  std::string Finish(bool durable);

 private:
  std::string path_, temp_;
  intptr_t handle_ = -1;  // the host's descriptor or handle of the temporary file; -1 when none
  std::string error_;
};

// The whole file, or an error text in error.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace inpc

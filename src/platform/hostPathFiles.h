// Files named by host paths, for the tools that take them on their command
// line. Output appears whole or not at all: written to a temporary file in
// the target's directory and renamed over the target only when every byte is
// on disk, so a failed run never leaves a half-written or stale-looking file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Empty on success, else what went wrong (naming the file). Only a new name
// or a regular file is replaced: a device, a FIFO, a link or a directory of
// that name is refused, and so is the file named by `source` (the input),
// under whatever name.
std::string WriteWholeFile(const std::string& path, std::string_view bytes, const std::string& source = {});

// The same for output written piece by piece as it is made, too large to be
// held whole: the pieces go to a temporary file beside the target, which
// takes the target's name at Finish. Destroyed unfinished, the temporary
// file is removed.
class StreamedOutput {
 public:
  // `source` as for WriteWholeFile.
  explicit StreamedOutput(std::string path, std::string source = {});
  ~StreamedOutput();
  StreamedOutput(const StreamedOutput&) = delete;
  StreamedOutput& operator=(const StreamedOutput&) = delete;

  void Write(std::string_view bytes);
  // Empty on success, else what went wrong. `durable`: on the disk before
  // the rename (what must survive a crash, as a data file).
  std::string Finish(bool durable);

 private:
  std::string path_, source_, temp_;
  intptr_t handle_ = -1;  // the host's descriptor or handle of the temporary file; -1 when none
  std::string error_;
};

// The whole file, or an error text in error.
bool ReadHostFile(const std::string& path, std::string& bytes, std::string& error);

// A file that must be an ordinary one (a data file to check): a FIFO or a
// device is refused without waiting on it, and a file of more than maxBytes
// is not read at all.
enum class FileRead : uint8_t { kRead, kTooLarge, kRefused };
FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error);

}  // namespace platform

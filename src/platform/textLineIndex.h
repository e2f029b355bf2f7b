// A text file's lines found in one pass over the file, in blocks, with where
// each one starts, for readers that go back and forth over all of them (the
// viewer) and read only the lines they show: the lines are those DosTextFile
// reads (ending in CR LF, LF or CR; byte 26 ends the text), each whole.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "dosError.h"
#include "dosFile.h"
#include "dosFileSystem.h"

namespace platform {

// The text of a file's bytes: up to the first byte 26, which ends it.
std::string_view TextOf(std::string_view bytes) noexcept;
// The next line of a text that is not empty, without its end, and the text
// after it.
std::string_view TakeLine(std::string_view& text) noexcept;

class TextLineIndex {
 public:
  static constexpr size_t kBlockBytes = 256 * 1024;

  TextLineIndex() = default;

  // The file's first `mostLines` lines found; its DOS error when it cannot be
  // opened or read. The file stays open for Line.
  static DosResult<TextLineIndex> Read(DosFileSystem& files, std::string_view dosPath,
                                       size_t mostLines = std::numeric_limits<size_t>::max());

  size_t Count() const noexcept { return starts_.size(); }
  // Whether the file has more lines than were asked for.
  bool MoreLines() const noexcept { return moreLines_; }
  // The first `most` characters of line `i` (from 0), read from the file;
  // what could be read when the file fails.
  std::string Line(size_t i, size_t most);

 private:
  DosFile file_;
  std::vector<uint32_t> starts_;  // DOS files are below 4 GiB
  bool moreLines_ = false;
};

}  // namespace platform

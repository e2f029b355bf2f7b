// A text file's lines found in passes over the file, in blocks, with where
// each one starts, for readers that go back and forth over them (the viewer)
// and read only the lines they show; they are found as far as they are
// asked for. The lines are those DosTextFile reads (ending in CR LF, LF or
// CR; byte 26 ends the text), each whole.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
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

  // The file opened for its first `mostLines` lines, which are found as they
  // are asked for; its DOS error when it cannot be opened or read. It is
  // read through once here for the bytes that can end a line, which bound
  // the lines it can have. The file stays open for the lines.
  static DosResult<TextLineIndex> Open(DosFileSystem& files, std::string_view dosPath,
                                       size_t mostLines = std::numeric_limits<size_t>::max());

  // Whether there is a line `i` (from 0); the lines are found up to it.
  bool Has(size_t i);
  // The number of lines, all found.
  size_t Count();
  // Whether the file has more lines than were asked for; the lines are found
  // only when the bytes that can end a line leave it open.
  bool MoreLines();
  // The lines there are at most: their number once all are found.
  size_t MostLines() const noexcept;
  // The first `most` characters of line `i` (from 0, Has(i)), read from the
  // file; what could be read when the file fails.
  std::string Line(size_t i, size_t most);

 private:
  // Finds lines, a block at a time from where the last search stopped, until
  // line `i` is found or the text ends.
  void FindThrough(size_t i);

  DosFile file_;
  size_t mostLines_ = 0;
  size_t mostThere_ = 0;          // the file's LF and CR bytes, and one
  std::vector<uint32_t> starts_;  // DOS files are below 4 GiB
  std::unique_ptr<char[]> block_;
  // Where the search stopped: the file offset of the next block, where the
  // line being looked at begins, and just after the CR that ended the last
  // line (an LF there ends it too).
  uint64_t at_ = 0;
  uint64_t lineStart_ = 0;
  uint64_t afterCr_ = std::numeric_limits<uint64_t>::max();
  bool searched_ = false;  // every line found, or more than were asked for
  bool moreLines_ = false;
};

}  // namespace platform

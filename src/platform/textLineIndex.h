// A text file read whole into one block, with where each of its lines stands,
// for readers that go over all its lines: the lines are those DosTextFile
// reads (ending in CR LF, LF or CR; byte 26 ends the text), each whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "dosError.h"
#include "dosFileSystem.h"

namespace platform {

// The text of a file's bytes: up to the first byte 26, which ends it.
std::string_view TextOf(std::string_view bytes) noexcept;
// The next line of a text that is not empty, without its end, and the text
// after it.
std::string_view TakeLine(std::string_view& text) noexcept;

class TextLineIndex {
 public:
  TextLineIndex() = default;
  // Indexes `size` bytes.
  TextLineIndex(std::unique_ptr<char[]> bytes, size_t size);

  // The file read in one go; its DOS error when it cannot be opened or read.
  static DosResult<TextLineIndex> Read(DosFileSystem& files, std::string_view dosPath);

  size_t Count() const noexcept { return lines_.size(); }
  // Line `i` (from 0) without its end.
  std::string_view Line(size_t i) const noexcept {
    return {bytes_.get() + lines_[i].start, lines_[i].length};
  }

 private:
  // DOS files are below 4 GiB.
  struct Place {
    uint32_t start = 0, length = 0;
  };
  std::unique_ptr<char[]> bytes_;
  std::vector<Place> lines_;
};

}  // namespace platform

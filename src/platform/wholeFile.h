// A file read whole in one go into one block of its size, advised for huge
// pages: for readers that keep or go over all of a large file.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "dosError.h"
#include "dosFile.h"

namespace platform {

struct WholeFile {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;                    // the bytes read, up to an error
  DosError error = DosError::kNone;   // reading it, or closing it
  std::string_view View() const noexcept { return {bytes.get(), size}; }
};

// Reads the open file from its start and closes it.
WholeFile ReadWholeFile(DosFile file);

}  // namespace platform

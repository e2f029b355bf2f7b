#include "wholeFile.h"

#include <cstdint>
#include <span>

#include "hugePages.h"

namespace platform {

WholeFile ReadWholeFile(DosFile file) {
  WholeFile whole;
  const auto size = file.Size();
  if (!size) {
    whole.error = size.Error();
    return whole;
  }
  // Not cleared first: the read fills it.
  whole.bytes = std::make_unique_for_overwrite<char[]>(size.Value());
  AdviseHugePages(whole.bytes.get(), size.Value());
  while (whole.size < size.Value()) {
    const auto read =
        file.Read(std::span(reinterpret_cast<uint8_t*>(whole.bytes.get()) + whole.size, size.Value() - whole.size));
    if (!read) {
      whole.error = read.Error();
      break;
    }
    if (read.Value() == 0) break;
    whole.size += read.Value();
  }
  if (const auto closed = file.Close(); !closed && whole.error == DosError::kNone) whole.error = closed.Error();
  return whole;
}

}  // namespace platform

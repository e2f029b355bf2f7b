#include "textLineIndex.h"

#include <cstring>

#include "dosTextFile.h"

namespace platform {

TextLineIndex::TextLineIndex(std::unique_ptr<char[]> bytes, size_t size) : bytes_(std::move(bytes)) {
  const char* const begin = bytes_.get();
  const void* z = std::memchr(begin, DosTextFile::kEndOfText, size);
  const char* const end = z != nullptr ? static_cast<const char*>(z) : begin + size;
  // About 80 bytes a line in the files read this way.
  lines_.reserve(size / 64 + 1);
  for (const char* at = begin; at < end;) {
    // The first LF; a CR before it ends the line sooner.
    const auto* lineFeed = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* stop = lineFeed != nullptr ? lineFeed : end;
    if (const void* cr = std::memchr(at, '\r', static_cast<size_t>(stop - at))) stop = static_cast<const char*>(cr);
    lines_.push_back({static_cast<uint32_t>(at - begin), static_cast<uint32_t>(stop - at)});
    at = stop;
    if (at < end) at += *at == '\r' && at + 1 < end && at[1] == '\n' ? 2 : 1;
  }
}

DosResult<TextLineIndex> TextLineIndex::Read(DosFileSystem& files, std::string_view dosPath) {
  auto opened = files.Open(dosPath, DosAccess::kRead);
  if (!opened) return opened.Error();
  DosFile file = std::move(opened).Value();
  const auto size = file.Size();
  if (!size) return size.Error();
  // Not cleared first: the read fills it.
  auto bytes = std::make_unique_for_overwrite<char[]>(size.Value());
  size_t filled = 0;
  while (filled < size.Value()) {
    const auto read =
        file.Read(std::span(reinterpret_cast<uint8_t*>(bytes.get()) + filled, size.Value() - filled));
    if (!read) return read.Error();
    if (read.Value() == 0) break;
    filled += read.Value();
  }
  (void)file.Close();
  return TextLineIndex(std::move(bytes), filled);
}

}  // namespace platform

#include "textLineIndex.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "dosTextFile.h"

namespace platform {

std::string_view TextOf(std::string_view bytes) noexcept {
  const void* z = std::memchr(bytes.data(), DosTextFile::kEndOfText, bytes.size());
  return z == nullptr ? bytes : bytes.substr(0, static_cast<size_t>(static_cast<const char*>(z) - bytes.data()));
}

std::string_view TakeLine(std::string_view& text) noexcept {
  // The first LF; a CR before it ends the line sooner.
  size_t stop = text.find('\n');
  if (const void* cr = std::memchr(text.data(), '\r', stop == std::string_view::npos ? text.size() : stop)) {
    stop = static_cast<size_t>(static_cast<const char*>(cr) - text.data());
  }
  const std::string_view line = text.substr(0, stop);
  if (stop == std::string_view::npos) {
    text = {};
  } else {
    text.remove_prefix(stop + (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n' ? 2 : 1));
  }
  return line;
}

DosResult<TextLineIndex> TextLineIndex::Read(DosFileSystem& files, std::string_view dosPath) {
  auto opened = files.Open(dosPath, DosAccess::kRead);
  if (!opened) return opened.Error();
  TextLineIndex index;
  index.file_ = std::move(opened).Value();
  // One block, read into again and again: the file is never held whole.
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockBytes);
  uint64_t at = 0;         // the file offset of the block
  uint64_t lineStart = 0;  // where the line being looked at begins
  bool afterCr = false;    // the block before ended in the CR of a line: an LF first here is its end too
  const auto add = [&](uint64_t end) {
    index.lines_.push_back({static_cast<uint32_t>(lineStart), static_cast<uint32_t>(end - lineStart)});
  };
  for (;;) {
    const auto read = index.file_.Read(std::span(reinterpret_cast<uint8_t*>(block.get()), kBlockBytes));
    if (!read) return read.Error();
    const size_t n = read.Value();
    if (n == 0) break;
    const char* const bytes = block.get();
    size_t i = 0;
    if (afterCr && bytes[0] == '\n') {
      i = 1;
      lineStart = at + 1;
    }
    afterCr = false;
    bool ended = false;
    while (i < n) {
      const char* from = bytes + i;
      const size_t left = n - i;
      const auto* lineFeed = static_cast<const char*>(std::memchr(from, '\n', left));
      size_t end = lineFeed != nullptr ? static_cast<size_t>(lineFeed - from) : left;
      if (const void* cr = std::memchr(from, '\r', end)) end = static_cast<size_t>(static_cast<const char*>(cr) - from);
      if (const void* z = std::memchr(from, DosTextFile::kEndOfText, end)) {
        const uint64_t zAt = at + i + static_cast<size_t>(static_cast<const char*>(z) - from);
        if (zAt > lineStart) add(zAt);
        ended = true;
        break;
      }
      if (end == left) break;  // the line goes on in the next block
      add(at + i + end);
      i += end + 1;
      if (from[end] == '\r') {
        if (i < n && bytes[i] == '\n') ++i;
        else if (i == n) afterCr = true;
      }
      lineStart = at + i;
    }
    if (ended) {
      lineStart = UINT64_MAX;
      break;
    }
    at += n;
  }
  if (lineStart < at) add(at);
  return index;
}

std::string TextLineIndex::Line(size_t i, size_t most) {
  const Place place = lines_[i];
  std::string line(std::min<size_t>(place.length, most), '\0');
  size_t got = 0;
  if (file_.Seek(place.start)) {
    while (got < line.size()) {
      const auto read = file_.Read(std::span(reinterpret_cast<uint8_t*>(line.data()) + got, line.size() - got));
      if (!read || read.Value() == 0) break;
      got += read.Value();
    }
  }
  line.resize(got);
  return line;
}

}  // namespace platform

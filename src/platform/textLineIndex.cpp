#include "textLineIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "dosTextFile.h"
#include "lineStops.h"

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

DosResult<TextLineIndex> TextLineIndex::Read(DosFileSystem& files, std::string_view dosPath, size_t mostLines) {
  auto opened = files.Open(dosPath, DosAccess::kRead);
  if (!opened) return opened.Error();
  TextLineIndex index;
  index.file_ = std::move(opened).Value();
  if (const auto size = index.file_.Size()) {
    // Room for every line there can be, so the index is never copied as it
    // grows; only the part used is ever touched.
    const size_t mostThere = size_t{size.Value()} + 1;
    index.starts_.reserve(mostLines < mostThere ? mostLines + 1 : mostThere);
  }
  // One block, read into again and again: the file is never held whole. The
  // block's stops are looked for 64 bytes at a time, so it ends in 64 bytes
  // that are none.
  const auto block = std::make_unique_for_overwrite<char[]>(kBlockBytes + 64);
  uint64_t at = 0;                      // the file offset of the block
  uint64_t lineStart = 0;               // where the line being looked at begins
  uint64_t afterCr = UINT64_MAX;        // just after the CR that ended the last line: an LF there ends it too
  bool ended = false;                   // a Ctrl-Z ended the text
  const auto add = [&] {
    index.starts_.push_back(static_cast<uint32_t>(lineStart));
    return index.starts_.size() > mostLines;
  };
  while (!ended) {
    const auto read = index.file_.Read(std::span(reinterpret_cast<uint8_t*>(block.get()), kBlockBytes));
    if (!read) return read.Error();
    const size_t n = read.Value();
    if (n == 0) break;
    std::memset(block.get() + n, 0, 64);
    for (size_t chunk = 0; chunk < n && !ended; chunk += 64) {
      for (uint64_t stops = LineStopMask64(block.get() + chunk); stops != 0; stops &= stops - 1) {
        const size_t i = chunk + static_cast<size_t>(std::countr_zero(stops));
        const uint64_t q = at + i;
        const char stop = block[i];
        if (stop == kEndOfTextByte) {
          ended = true;
          if (q > lineStart && add()) index.moreLines_ = true;
          break;
        }
        if (stop == kLineFeed && q == afterCr) {
          lineStart = q + 1;
          continue;
        }
        if (add()) {
          index.moreLines_ = true;
          ended = true;
          break;
        }
        lineStart = q + 1;
        if (stop == kCarriageReturn) afterCr = q + 1;
      }
    }
    at += n;
  }
  if (!ended && lineStart < at && add()) index.moreLines_ = true;
  if (index.moreLines_) index.starts_.pop_back();
  return index;
}

std::string TextLineIndex::Line(size_t i, size_t most) {
  const uint32_t start = starts_[i];
  // The line ends at its first stop, within what is read.
  std::string line(most, '\0');
  size_t got = 0;
  if (file_.Seek(start)) {
    while (got < line.size()) {
      const auto read = file_.Read(std::span(reinterpret_cast<uint8_t*>(line.data()) + got, line.size() - got));
      if (!read || read.Value() == 0) break;
      got += read.Value();
    }
  }
  line.resize(FindLineStop(line.data(), got));
  return line;
}

}  // namespace platform

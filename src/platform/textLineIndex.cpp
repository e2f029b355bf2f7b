#include "textLineIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

#include "byteSearch.h"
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

DosResult<TextLineIndex> TextLineIndex::Open(DosFileSystem& files, std::string_view dosPath, size_t mostLines) {
  auto opened = files.Open(dosPath, DosAccess::kRead);
  if (!opened) return opened.Error();
  TextLineIndex index;
  index.file_ = std::move(opened).Value();
  index.mostLines_ = mostLines;
  // One block, read into again and again: the file is never held whole. The
  // block's stops are looked for 64 bytes at a time, so it ends in 64 bytes
  // that are none.
  index.block_ = std::make_unique_for_overwrite<char[]>(kBlockBytes + 64);
  size_t lineEnds = 0;
  for (;;) {
    const auto read = index.file_.Read(std::span(reinterpret_cast<uint8_t*>(index.block_.get()), kBlockBytes));
    if (!read) return read.Error();
    if (read.Value() == 0) break;
    lineEnds += CountLineEndBytes(index.block_.get(), read.Value());
  }
  index.mostThere_ = lineEnds + 1;
  // Room for every line there can be, so the index is never copied as it
  // grows; only the part used is ever touched.
  index.starts_.reserve(std::min(mostLines, index.mostThere_) + 1);
  return index;
}

bool TextLineIndex::Has(size_t i) {
  FindThrough(i);
  return i < starts_.size();
}

size_t TextLineIndex::Count() {
  FindThrough(std::numeric_limits<size_t>::max());
  return starts_.size();
}

bool TextLineIndex::MoreLines() {
  if (mostThere_ <= mostLines_) return false;
  FindThrough(std::numeric_limits<size_t>::max());
  return moreLines_;
}

size_t TextLineIndex::MostLines() const noexcept { return searched_ ? starts_.size() : std::min(mostThere_, mostLines_); }

void TextLineIndex::FindThrough(size_t wanted) {
  if (searched_ || wanted < starts_.size()) return;
  bool ended = !file_.Seek(static_cast<int64_t>(at_));  // a text that cannot be read on ends there
  const auto add = [&] {
    starts_.push_back(static_cast<uint32_t>(lineStart_));
    return starts_.size() > mostLines_;
  };
  char* const block = block_.get();
  while (!ended && wanted >= starts_.size()) {
    const auto read = file_.Read(std::span(reinterpret_cast<uint8_t*>(block), kBlockBytes));
    const size_t n = read ? read.Value() : 0;
    if (n == 0) {
      if (lineStart_ < at_ && add()) moreLines_ = true;
      ended = true;
      break;
    }
    std::memset(block + n, 0, 64);
    for (size_t chunk = 0; chunk < n && !ended; chunk += 64) {
      for (uint64_t stops = LineStopMask64(block + chunk); stops != 0; stops &= stops - 1) {
        const size_t i = chunk + static_cast<size_t>(std::countr_zero(stops));
        const uint64_t q = at_ + i;
        const char stop = block[i];
        if (stop == kEndOfTextByte) {
          ended = true;
          if (q > lineStart_ && add()) moreLines_ = true;
          break;
        }
        if (stop == kLineFeed && q == afterCr_) {
          lineStart_ = q + 1;
          continue;
        }
        if (add()) {
          moreLines_ = true;
          ended = true;
          break;
        }
        lineStart_ = q + 1;
        if (stop == kCarriageReturn) afterCr_ = q + 1;
      }
    }
    at_ += n;
  }
  if (ended) {
    searched_ = true;
    block_.reset();
    if (moreLines_) starts_.pop_back();
  }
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

#include "textLineIndex.h"

#include <cstring>

#include "dosTextFile.h"
#include "wholeFile.h"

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

TextLineIndex::TextLineIndex(std::unique_ptr<char[]> bytes, size_t size) : bytes_(std::move(bytes)) {
  std::string_view text = TextOf({bytes_.get(), size});
  // About 80 bytes a line in the files read this way.
  lines_.reserve(text.size() / 64 + 1);
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    lines_.push_back({static_cast<uint32_t>(line.data() - bytes_.get()), static_cast<uint32_t>(line.size())});
  }
}

DosResult<TextLineIndex> TextLineIndex::Read(DosFileSystem& files, std::string_view dosPath) {
  auto opened = files.Open(dosPath, DosAccess::kRead);
  if (!opened) return opened.Error();
  WholeFile whole = ReadWholeFile(std::move(opened).Value());
  if (whole.error != DosError::kNone) return whole.error;
  return TextLineIndex(std::move(whole.bytes), whole.size);
}

}  // namespace platform

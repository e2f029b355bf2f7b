#include "dosTextFile.h"

#include <algorithm>

namespace platform {

DosTextFile::DosTextFile(DosFile file, Mode mode, bool device)
    : file_(std::move(file)), mode_(file_.IsOpen() ? mode : Mode::kClosed), device_(device) {}

DosResult<DosTextFile> DosTextFile::OpenRead(DosFileSystem& files, std::string_view dosPath) {
  auto file = files.Open(dosPath, DosAccess::kRead);
  if (!file) return file.Error();
  return DosTextFile(std::move(file).Value(), Mode::kRead);
}

DosResult<DosTextFile> DosTextFile::Create(DosFileSystem& files, std::string_view dosPath) {
  auto file = files.Create(dosPath);
  if (!file) return file.Error();
  return DosTextFile(std::move(file).Value(), Mode::kWrite);
}

DosResult<DosTextFile> DosTextFile::Append(DosFileSystem& files, std::string_view dosPath) {
  auto opened = files.Open(dosPath, DosAccess::kReadWrite);
  if (!opened) return opened.Error();
  DosFile file = std::move(opened).Value();
  const auto size = file.Size();
  if (!size) return size.Error();
  if (size.Value() > 0) {
    if (const auto at = file.Seek(-1, SeekOrigin::kEnd); !at) return at.Error();
    std::array<uint8_t, 1> last{};
    const auto read = file.Read(last);
    if (!read) return read.Error();
    if (read.Value() == 1 && last[0] == kEndOfText) {
      if (const auto at = file.Seek(-1, SeekOrigin::kEnd); !at) return at.Error();
    }
  }
  return DosTextFile(std::move(file), Mode::kWrite);
}

bool DosTextFile::Fail(DosError error) noexcept {
  if (status_ == DosError::kNone) status_ = error;
  return false;
}

bool DosTextFile::Write(std::string_view text) {
  if (status_ != DosError::kNone) return false;
  if (mode_ == Mode::kClosed) return Fail(DosError::kFileNotOpen);
  if (mode_ != Mode::kWrite) return Fail(DosError::kNotOpenForOutput);
  if (const DosStatus written = file_.Write(text); !written) return Fail(written.Error());
  if (device_) return Flush();
  return true;
}

bool DosTextFile::WriteLine(std::string_view text) {
  // One write for the line and its end, so a line is not left half-ended.
  std::string line;
  line.reserve(text.size() + 2);
  line.append(text).append("\r\n");
  return Write(line);
}

bool DosTextFile::Flush() {
  if (status_ != DosError::kNone) return false;
  if (mode_ != Mode::kWrite) return Fail(mode_ == Mode::kClosed ? DosError::kFileNotOpen : DosError::kNotOpenForOutput);
  if (const DosStatus committed = file_.Commit(); !committed) return Fail(committed.Error());
  return true;
}

std::optional<uint8_t> DosTextFile::Peek() {
  if (position_ == filled_) {
    if (endOfFile_) return std::nullopt;
    const auto read = file_.Read(buffer_);
    if (!read) {
      Fail(read.Error());
      return std::nullopt;
    }
    position_ = 0;
    filled_ = read.Value();
    if (filled_ == 0) {
      endOfFile_ = true;
      return std::nullopt;
    }
  }
  return buffer_[position_];
}

bool DosTextFile::AtEnd() {
  if (status_ != DosError::kNone) return true;
  if (mode_ != Mode::kRead) {
    Fail(mode_ == Mode::kClosed ? DosError::kFileNotOpen : DosError::kNotOpenForInput);
    return true;
  }
  const std::optional<uint8_t> next = Peek();
  return !next || *next == kEndOfText;
}

std::optional<std::string> DosTextFile::ReadLine(size_t capacity) {
  if (AtEnd()) return std::nullopt;
  std::string line;
  for (;;) {
    const std::optional<uint8_t> next = Peek();
    if (status_ != DosError::kNone) return std::nullopt;
    if (!next || *next == kEndOfText) break;  // the text ends; Ctrl-Z stays for AtEnd
    // The run of ordinary bytes in the buffer is taken at once.
    size_t end = position_;
    while (end < filled_ && buffer_[end] != '\n' && buffer_[end] != '\r' && buffer_[end] != kEndOfText) ++end;
    if (end > position_) {
      if (line.size() < capacity)
        line.append(reinterpret_cast<const char*>(&buffer_[position_]), std::min(end - position_, capacity - line.size()));
      position_ = end;
      continue;
    }
    ++position_;
    if (*next == '\n') break;
    if (*next == '\r') {
      const std::optional<uint8_t> after = Peek();
      if (status_ != DosError::kNone) return std::nullopt;
      if (after && *after == '\n') ++position_;
      break;
    }
    if (line.size() < capacity) line += static_cast<char>(*next);
  }
  return line;
}

DosError DosTextFile::TakeStatus() noexcept {
  const DosError status = status_;
  status_ = DosError::kNone;
  return status;
}

DosError DosTextFile::Close() {
  if (mode_ == Mode::kClosed) {
    Fail(DosError::kFileNotOpen);
    return status_;
  }
  const DosStatus closed = file_.Close();
  mode_ = Mode::kClosed;
  if (!closed) Fail(closed.Error());
  return status_;
}

}  // namespace platform

#include "dosTextFile.h"

#include <algorithm>

#include "byteSearch.h"

namespace platform {

// A file that is not open forces kClosed, whatever mode was asked for. The test reads the member
// file_, since the parameter has been moved from by then; this needs file_ to be declared before
// mode_.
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
  // An empty file has no last byte to look at, and a seek to one before its end would fall before
  // its start.
  if (size.Value() > 0) {
    if (const auto at = file.Seek(-1, SeekOrigin::kEnd); !at) return at.Error();
    std::array<uint8_t, 1> last{};
    const auto read = file.Read(last);
    if (!read) return read.Error();
    // Reading the last byte left the position at the end, which is right for appending. Only a
    // Ctrl-Z needs the step back, so that the next write covers it; otherwise readers would stop
    // there and not see the new lines.
    if (read.Value() == 1 && last[0] == kEndOfText) {
      if (const auto at = file.Seek(-1, SeekOrigin::kEnd); !at) return at.Error();
    }
  }
  return DosTextFile(std::move(file), Mode::kWrite);
}

// Keeps the first error, so a later one that follows from it does not hide the cause. The result
// is false so that callers can return it directly.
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
  // Both counters start at 0, so the first call also lands here and reads the first block. A
  // refill overwrites the buffer, which is what ends the life of views handed out earlier.
  if (position_ == filled_) {
    if (endOfFile_) return std::nullopt;
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<uint8_t[]>(kBlockBytes);
    const auto read = file_.Read(std::span<uint8_t>(buffer_.get(), kBlockBytes));
    // A failed read leaves the counters equal and endOfFile_ false, so once the status is taken
    // the next call tries the read again.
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

// An error counts as the end too, so a loop that runs until AtEnd stops instead of spinning. The
// caller tells the two apart by the status.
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
  const auto line = ReadLineView(capacity);
  if (!line) return std::nullopt;
  return std::string(*line);
}

std::optional<std::string_view> DosTextFile::ReadLineView(size_t capacity) {
  // Most lines lie whole in the buffer with their end (and the LF after a
  // CR): they are taken at once.
  if (position_ < filled_ && status_ == DosError::kNone && mode_ == Mode::kRead && buffer_[position_] != kEndOfText) {
    const uint8_t* from = buffer_.get() + position_;
    const size_t left = filled_ - position_;
    const size_t end = FindLineStop(reinterpret_cast<const char*>(from), left);
    if (end < left && (from[end] != '\r' || end + 1 < left)) {
      position_ += end;
      if (from[end] == '\n') ++position_;
      else if (from[end] == '\r') position_ += from[end + 1] == '\n' ? 2 : 1;
      return std::string_view(reinterpret_cast<const char*>(from), std::min(end, capacity));
    }
  }
  if (AtEnd()) return std::nullopt;
  // A line inside the buffer is handed on where it stands; one that runs
  // past the buffer's end is put together in line_.
  bool joined = false;
  for (;;) {
    const std::optional<uint8_t> next = Peek();
    if (status_ != DosError::kNone) return std::nullopt;
    if (!next || *next == kEndOfText) break;  // the text ends; Ctrl-Z stays for AtEnd
    const uint8_t* from = buffer_.get() + position_;
    const size_t left = filled_ - position_;
    // The first of LF, CR and Ctrl-Z.
    const size_t end = FindLineStop(reinterpret_cast<const char*>(from), left);
    const auto piece = std::string_view(reinterpret_cast<const char*>(from), end);
    if (end == left) {
      // The buffer ends inside the line: keep what fits and read on.
      if (!joined) line_.clear();
      joined = true;
      if (line_.size() < capacity) line_.append(piece.substr(0, capacity - line_.size()));
      position_ = filled_;
      continue;
    }
    position_ += end;
    const uint8_t stop = buffer_[position_];
    std::string_view line = piece.substr(0, capacity);
    if (stop == kEndOfText) {
      // Ctrl-Z stays for AtEnd.
    } else if (stop == '\n') {
      ++position_;
    } else {
      ++position_;
      if (position_ == filled_) {
        // The LF that may follow the CR is in the next block: the line is
        // kept before the refill.
        if (!joined) line_.assign(line);
        else if (line_.size() < capacity) line_.append(piece.substr(0, capacity - line_.size()));
        joined = true;
        const std::optional<uint8_t> after = Peek();
        if (status_ != DosError::kNone) return std::nullopt;
        if (after && *after == '\n') ++position_;
        return std::string_view(line_);
      }
      if (buffer_[position_] == '\n') ++position_;
    }
    if (!joined) return line;
    if (line_.size() < capacity) line_.append(piece.substr(0, capacity - line_.size()));
    return std::string_view(line_);
  }
  if (!joined) line_.clear();
  return std::string_view(line_);
}

DosError DosTextFile::TakeStatus() noexcept {
  const DosError status = status_;
  status_ = DosError::kNone;
  return status;
}

// The mode becomes kClosed even when closing fails, so a second call reports a file that is not
// open. An error kept from before wins over one from the close, so the result may be older than
// this call.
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

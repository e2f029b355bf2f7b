// A text file of lines over a DOS file, with the input/output status of the
// language's text files: an error is kept until it is read (and so cleared),
// and calls made while one is kept do nothing. Lines written end in CR LF;
// lines read may end in CR LF, LF or CR; byte 26 (Ctrl-Z) ends the text.
#pragma once

#include <array>
#include <vector>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dosError.h"
#include "dosFile.h"
#include "dosFileSystem.h"

namespace platform {

class DosTextFile {
 public:
  enum class Mode : uint8_t { kClosed, kRead, kWrite };
  static constexpr uint8_t kEndOfText = 26;
  // Reading goes in blocks of this size (taken at the first read); lines are
  // found in them with memchr.
  static constexpr size_t kBlockBytes = 256 * 1024;

  DosTextFile() = default;
  // `device`: every write is pushed on at once (a printer, a terminal).
  DosTextFile(DosFile file, Mode mode, bool device = false);
  DosTextFile(DosTextFile&&) noexcept = default;
  DosTextFile& operator=(DosTextFile&&) noexcept = default;

  // An existing file for reading.
  static DosResult<DosTextFile> OpenRead(DosFileSystem& files, std::string_view dosPath);
  // A new or emptied file for writing.
  static DosResult<DosTextFile> Create(DosFileSystem& files, std::string_view dosPath);
  // An existing file for writing at its end; a Ctrl-Z that ends it is
  // written over.
  static DosResult<DosTextFile> Append(DosFileSystem& files, std::string_view dosPath);

  bool IsOpen() const noexcept { return mode_ != Mode::kClosed; }
  Mode GetMode() const noexcept { return mode_; }

  // Write and WriteLine say whether the status is clear after them; they
  // leave the status for TakeStatus either way.
  bool Write(std::string_view text);
  bool WriteLine(std::string_view text);
  // Pushes what was written to the disk or device.
  bool Flush();

  // The next line, at most `capacity` characters of it (the rest of a
  // longer line is skipped); nothing at the end of the text or on an error
  // (then the status says which).
  std::optional<std::string> ReadLine(size_t capacity);
  // The same without a copy where it can: the view holds until the next read
  // or close.
  std::optional<std::string_view> ReadLineView(size_t capacity);
  // True at the end of the file or at a Ctrl-Z.
  bool AtEnd();

  // The status, then cleared (the language's IOResult).
  DosError TakeStatus() noexcept;
  DosError Status() const noexcept { return status_; }
  // Closes. A failed close is kept in the status, which is given back
  // (not cleared).
  DosError Close();

 private:
  // The next byte without taking it; nothing at the end or on an error.
  std::optional<uint8_t> Peek();
  bool Fail(DosError error) noexcept;

  DosFile file_;
  Mode mode_ = Mode::kClosed;
  bool device_ = false;
  DosError status_ = DosError::kNone;
  // Taken at the first read and not cleared: only what a read filled is looked at.
  std::unique_ptr<uint8_t[]> buffer_;
  std::string line_;  // a line that a refill cuts in two, put together
  size_t position_ = 0;
  size_t filled_ = 0;
  bool endOfFile_ = false;
};

}  // namespace platform

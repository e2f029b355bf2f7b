// The description reader: typed fields of the description file, read at the
// current position or at an absolute offset. Reading past the end of the
// file or a failed file access is recorded (the first one) and delivers
// zeros, so the loader can stop and say so instead of building screens from
// garbage.
//
// The file is read into one block of its size, kept as read: from the start
// up to where the reads have reached, in large reads, so that loading reads
// the screen records once and not the help texts after them until they are
// asked for. The block is shared with the loaded description, which makes
// its screens' fields from it when they are first needed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "descriptionFile.h"
#include "platform/dosError.h"
#include "text/countedString.h"
#include "text/real6.h"

namespace description {

// Position arguments of the read operations: above 0 an absolute file
// offset; 0 the current position; -1 the current position with the packed
// blanks of a text left as stored (for texts that are skipped). Any other
// negative value counts as 0.
inline constexpr int32_t kAtCurrent = 0;
inline constexpr int32_t kAsStored = -1;

struct ReadFailure {
  enum class Kind { kPastEnd, kFileError };
  Kind kind = Kind::kPastEnd;
  platform::DosError error = platform::DosError::kNone;
  int32_t position = 0;  // where the field that failed begins
  friend bool operator==(const ReadFailure&, const ReadFailure&) = default;
};

class DescriptionReader {
 public:
  DescriptionReader() = default;
  // Takes over the opened file, at offset 0; `name` (the DOS file name) is
  // for messages.
  void Open(std::unique_ptr<DescriptionFile> file, std::string name);
  // Over a file's bytes already read (Bytes() of another reader).
  void Open(std::shared_ptr<const uint8_t[]> bytes, size_t size, std::string name);
  void Close() noexcept;
  bool IsOpen() const noexcept { return file_ != nullptr; }
  const std::string& Name() const noexcept { return name_; }

  // Where the next field read at the current position begins.
  void Seek(int32_t position) noexcept { position_ = static_cast<uint32_t>(position); }

  uint8_t ReadByte(int32_t position = kAtCurrent) { return *Take(1, position); }
  int16_t ReadInteger(int32_t position = kAtCurrent) {
    const uint8_t* b = Take(2, position);
    return static_cast<int16_t>(b[0] | (b[1] << 8));
  }
  int32_t ReadLong(int32_t position = kAtCurrent) {
    const uint8_t* b = Take(4, position);
    return static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                                (uint32_t{b[3]} << 24));
  }
  text::Real6 ReadReal(int32_t position = kAtCurrent) {
    const uint8_t* b = Take(6, position);
    return text::Real6::FromBytes({b[0], b[1], b[2], b[3], b[4], b[5]});
  }
  // A field of raw bytes (the kind whose code is its length).
  void ReadRaw(std::span<uint8_t> destination, int32_t position = kAtCurrent);
  // A counted string: packed blanks expanded unless the position is -1.
  text::Text ReadText(int32_t position = kAtCurrent);
  // A counted string as stored, at an absolute offset or the current position.
  text::Text ReadStoredText(int32_t position = kAtCurrent) { return text::Text(ReadStoredView(position)); }
  // The same without a copy: the characters as they stand in the file (zeros
  // where it has ended), valid until the reader is closed or opened again.
  std::string_view ReadStoredView(int32_t position = kAtCurrent) {
    const uint8_t length = ReadByte(position);
    return {reinterpret_cast<const char*>(Take(length, kAtCurrent)), length};
  }
  // Into a destination of capacity N: what does not fit is cut off.
  template <size_t N>
  void ReadText(text::CountedString<N>& destination, int32_t position = kAtCurrent) {
    destination.Assign(ReadText(position).View());
  }

  // 32 bits that wrap, as the file's offsets do (only a damaged file gets there).
  int32_t CurrentPosition() const noexcept { return static_cast<int32_t>(position_); }
  // The size of the open file (0 when it cannot be told).
  int32_t FileSize();
  // The file's bytes as read (nothing before the first read), and how many
  // have been read.
  std::shared_ptr<const uint8_t[]> Bytes() const noexcept { return block_; }
  size_t ByteCount() const noexcept { return blockCount_; }

  // The first failure since opening or since the last ClearFailure.
  const std::optional<ReadFailure>& Failure() const noexcept { return failure_; }
  void ClearFailure() noexcept { failure_.reset(); }

 private:
  // Positions for a field of n bytes (at most 255) and gives its bytes: at
  // once when they have been read, else after reading the file on to them.
  const uint8_t* Take(int n, int32_t position) {
    if (position > 0) position_ = static_cast<uint32_t>(position);
    if (size_t{position_} + static_cast<size_t>(n) <= blockCount_) {
      const uint8_t* bytes = block_.get() + position_;
      position_ += static_cast<uint32_t>(n);
      return bytes;
    }
    return TakeReading(n);
  }
  const uint8_t* TakeReading(int n);
  void Fail(ReadFailure::Kind kind, platform::DosError error);
  bool ReadUpTo(size_t end);

  std::unique_ptr<DescriptionFile> file_;
  std::string name_;
  std::shared_ptr<uint8_t[]> block_;  // room for the whole file, from the first read on
  size_t blockCount_ = 0;             // read from the start
  size_t fileBytes_ = 0;
  uint32_t position_ = 0;
  std::optional<ReadFailure> failure_;
};

}  // namespace description

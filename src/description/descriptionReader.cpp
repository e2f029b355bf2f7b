#include "descriptionReader.h"

#include <algorithm>

#include "packedBlanks.h"

namespace description {

void DescriptionReader::Open(std::unique_ptr<DescriptionFile> file, std::string name) {
  file_ = std::move(file);
  name_ = std::move(name);
  bufferStart_ = 0;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  failure_.reset();
}

void DescriptionReader::Close() noexcept { file_.reset(); }

void DescriptionReader::Fail(ReadFailure::Kind kind, platform::DosError error, int32_t position) {
  if (!failure_) failure_ = ReadFailure{kind, error, position};
}

void DescriptionReader::FillBuffer(int32_t position) {
  bufferStart_ = position;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  if (file_ == nullptr) {
    Fail(ReadFailure::Kind::kFileError, platform::DosError::kInvalidHandle, position);
    return;
  }
  if (const auto seek = file_->Seek(position); !seek) {
    Fail(ReadFailure::Kind::kFileError, seek.Error(), position);
    return;
  }
  const auto got = file_->Read(std::span<uint8_t>(buffer_));
  if (!got) {
    Fail(ReadFailure::Kind::kFileError, got.Error(), position);
    return;
  }
  bufferCount_ = static_cast<int>(std::min<size_t>(got.Value(), kBufferSize));
}

int32_t DescriptionReader::FileSize() {
  if (file_ == nullptr) return 0;
  const auto size = file_->Size();
  return size ? size.Value() : 0;
}

void DescriptionReader::ReadBytes(uint8_t* destination, int n, int32_t position) {
  if (position > 0) {
    const int64_t start = bufferStart_;
    if (position < start || position >= start + bufferCount_) {
      FillBuffer(position);
    } else {
      bufferIndex_ = static_cast<int>(position - start);
    }
  }
  // Strictly greater: a field that ends exactly at the buffer's end stays.
  if (bufferIndex_ + n > kBufferSize) FillBuffer(CurrentPosition());
  if (bufferIndex_ + n > bufferCount_) {
    // Beyond the end of the file (or of a failed fill): zeros, and the
    // position moves on as if the bytes had been there.
    Fail(ReadFailure::Kind::kPastEnd, platform::DosError::kNone, CurrentPosition());
    std::fill_n(destination, n, uint8_t{0});
  } else {
    std::copy_n(buffer_.begin() + bufferIndex_, n, destination);
  }
  bufferIndex_ += n;
}

uint8_t DescriptionReader::ReadByte(int32_t position) {
  uint8_t b = 0;
  ReadBytes(&b, 1, position);
  return b;
}

int16_t DescriptionReader::ReadInteger(int32_t position) {
  std::array<uint8_t, 2> b{};
  ReadBytes(b.data(), 2, position);
  return static_cast<int16_t>(b[0] | (b[1] << 8));
}

int32_t DescriptionReader::ReadLong(int32_t position) {
  std::array<uint8_t, 4> b{};
  ReadBytes(b.data(), 4, position);
  return static_cast<int32_t>(uint32_t{b[0]} | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                              (uint32_t{b[3]} << 24));
}

ui::Real6 DescriptionReader::ReadReal(int32_t position) {
  ui::Real6::Bytes b{};
  ReadBytes(b.data(), 6, position);
  return ui::Real6::FromBytes(b);
}

void DescriptionReader::ReadRaw(std::span<uint8_t> destination, int32_t position) {
  // A raw field is at most 255 bytes long (its kind code is its length).
  const int n = static_cast<int>(std::min<size_t>(destination.size(), 255));
  ReadBytes(destination.data(), n, position);
}

ui::Text DescriptionReader::ReadText(int32_t position) {
  ui::Text text = ReadStoredText(position);
  if (position != kAsStored) ExpandPackedBlanks(text);
  return text;
}

ui::Text DescriptionReader::ReadStoredText(int32_t position) {
  const uint8_t length = ReadByte(position);
  std::array<uint8_t, 255> chars{};
  ReadBytes(chars.data(), length, kAtCurrent);
  return ui::Text(std::string_view(reinterpret_cast<const char*>(chars.data()), length));
}

}  // namespace description

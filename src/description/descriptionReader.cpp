#include "descriptionReader.h"

#include <algorithm>

#include "packedBlanks.h"

namespace description {
namespace {

// What a field beyond the end of the file reads as.
constexpr std::array<uint8_t, 256> kZeros{};

}  // namespace

void DescriptionReader::Open(std::unique_ptr<DescriptionFile> file, std::string name) {
  file_ = std::move(file);
  name_ = std::move(name);
  contents_.reset();
  contentsSize_ = 0;
  read_ = false;
  bufferStart_ = 0;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  failure_.reset();
}

void DescriptionReader::Close() noexcept {
  file_.reset();
  contents_.reset();
  contentsSize_ = 0;
  read_ = false;
}

void DescriptionReader::Fail(ReadFailure::Kind kind, platform::DosError error, int32_t position) {
  if (!failure_) failure_ = ReadFailure{kind, error, position};
}

// One read of the size the file has (and on while it gives more, should it
// have grown); a failure is reported at the fill that wanted the bytes, and
// the next fill tries again.
bool DescriptionReader::ReadWholeFile(int32_t position) {
  if (const auto seek = file_->Seek(0); !seek) {
    Fail(ReadFailure::Kind::kFileError, seek.Error(), position);
    return false;
  }
  const auto size = file_->Size();
  // One byte more than the size, so that the end is seen without a second pass.
  size_t capacity = size ? static_cast<size_t>(std::max(size.Value(), 0)) + 1 : size_t{65536};
  auto bytes = std::make_unique_for_overwrite<uint8_t[]>(capacity);
  size_t got = 0;
  for (;;) {
    if (got == capacity) {
      auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity * 2);
      std::copy_n(bytes.get(), got, larger.get());
      bytes = std::move(larger);
      capacity *= 2;
    }
    const auto n = file_->Read(std::span<uint8_t>(bytes.get() + got, capacity - got));
    if (!n) {
      Fail(ReadFailure::Kind::kFileError, n.Error(), position);
      return false;
    }
    if (n.Value() == 0) break;
    got += n.Value();
  }
  contents_ = std::move(bytes);
  contentsSize_ = got;
  read_ = true;
  return true;
}

void DescriptionReader::FillBuffer(int32_t position) {
  bufferStart_ = position;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  if (file_ == nullptr) {
    Fail(ReadFailure::Kind::kFileError, platform::DosError::kInvalidHandle, position);
    return;
  }
  if (position < 0) {
    // A file cannot be positioned before its start; the file says how it refuses.
    if (const auto seek = file_->Seek(position); !seek) Fail(ReadFailure::Kind::kFileError, seek.Error(), position);
    return;
  }
  if (!read_ && !ReadWholeFile(position)) return;
  const auto start = static_cast<size_t>(position);
  if (start < contentsSize_) bufferCount_ = static_cast<int>(std::min<size_t>(contentsSize_ - start, kBufferSize));
}

int32_t DescriptionReader::FileSize() {
  if (file_ == nullptr) return 0;
  const auto size = file_->Size();
  return size ? size.Value() : 0;
}

const uint8_t* DescriptionReader::TakeReloading(int n, int32_t position) {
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
  const uint8_t* bytes = kZeros.data();
  if (bufferIndex_ + n > bufferCount_) {
    // Beyond the end of the file (or of a failed fill): zeros, and the
    // position moves on as if the bytes had been there.
    Fail(ReadFailure::Kind::kPastEnd, platform::DosError::kNone, CurrentPosition());
  } else {
    bytes = contents_.get() + static_cast<size_t>(bufferStart_) + static_cast<size_t>(bufferIndex_);
  }
  bufferIndex_ += n;
  return bytes;
}

void DescriptionReader::ReadBytes(uint8_t* destination, int n, int32_t position) {
  std::copy_n(Take(n, position), n, destination);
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

ui::Text DescriptionReader::ReadStoredText(int32_t position) { return ui::Text(ReadStoredView(position)); }

}  // namespace description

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
  blockStart_ = 0;
  blockCount_ = 0;
  blockAtEnd_ = false;
  bufferStart_ = 0;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  failure_.reset();
}

void DescriptionReader::Close() noexcept {
  file_.reset();
  blockStart_ = 0;
  blockCount_ = 0;
  blockAtEnd_ = false;
}

void DescriptionReader::Fail(ReadFailure::Kind kind, platform::DosError error, int32_t position) {
  if (!failure_) failure_ = ReadFailure{kind, error, position};
}

// The block from `position` on: read until it is full or the file ends.
bool DescriptionReader::ReadBlock(int32_t position) {
  blockCount_ = 0;
  blockAtEnd_ = false;
  if (const auto seek = file_->Seek(position); !seek) {
    Fail(ReadFailure::Kind::kFileError, seek.Error(), position);
    return false;
  }
  if (block_ == nullptr) block_ = std::make_unique_for_overwrite<uint8_t[]>(kBlockBytes);
  blockStart_ = position;
  while (blockCount_ < kBlockBytes) {
    const auto got = file_->Read(std::span<uint8_t>(block_.get() + blockCount_, kBlockBytes - blockCount_));
    if (!got) {
      blockCount_ = 0;
      Fail(ReadFailure::Kind::kFileError, got.Error(), position);
      return false;
    }
    if (got.Value() == 0) {
      blockAtEnd_ = true;
      break;
    }
    blockCount_ += got.Value();
  }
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
  // The buffer's 1000 bytes come from the block read last when it holds
  // them all, or holds the end of the file that they reach.
  const int64_t blockEnd = blockStart_ + static_cast<int64_t>(blockCount_);
  const bool inBlock = block_ != nullptr && position >= blockStart_ &&
                       (int64_t{position} + kBufferSize <= blockEnd || (blockAtEnd_ && position <= blockEnd));
  if (!inBlock && !ReadBlock(position)) return;
  const int64_t left = blockStart_ + static_cast<int64_t>(blockCount_) - position;
  bufferCount_ = static_cast<int>(std::clamp<int64_t>(left, 0, kBufferSize));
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
    bytes = block_.get() + static_cast<size_t>(bufferStart_ - blockStart_) + static_cast<size_t>(bufferIndex_);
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

text::Text DescriptionReader::ReadText(int32_t position) {
  text::Text text = ReadStoredText(position);
  if (position != kAsStored) ExpandPackedBlanks(text);
  return text;
}

text::Text DescriptionReader::ReadStoredText(int32_t position) { return text::Text(ReadStoredView(position)); }

}  // namespace description

#include "descriptionReader.h"

#include <algorithm>

#include "packedBlanks.h"
#include "platform/hugePages.h"

namespace description {
namespace {

// What a field beyond the end of the file reads as.
constexpr std::array<uint8_t, 256> kZeros{};

}  // namespace

void DescriptionReader::Open(std::unique_ptr<DescriptionFile> file, std::string name) {
  file_ = std::move(file);
  name_ = std::move(name);
  block_.reset();
  blockCount_ = 0;
  fileBytes_ = 0;
  bufferStart_ = 0;
  bufferCount_ = 0;
  bufferIndex_ = 0;
  failure_.reset();
}

void DescriptionReader::Open(std::shared_ptr<const uint8_t[]> bytes, size_t size, std::string name) {
  Open(nullptr, std::move(name));
  // Only read from: the block is written only while a file is read into it.
  block_ = std::const_pointer_cast<uint8_t[]>(std::move(bytes));
  blockCount_ = fileBytes_ = size;
}

void DescriptionReader::Close() noexcept {
  file_.reset();
  block_.reset();
  blockCount_ = fileBytes_ = 0;
}

void DescriptionReader::Fail(ReadFailure::Kind kind, platform::DosError error, int32_t position) {
  if (!failure_) failure_ = ReadFailure{kind, error, position};
}

// The file read on to `end` at least, in reads of a quarter MiB or more, for
// a fill at `position`. A failure is the fill's, and the next fill tries again.
bool DescriptionReader::ReadUpTo(size_t end, int32_t position) {
  constexpr size_t kReadBytes = 256 * 1024;
  const auto fail = [&](platform::DosError error) {
    Fail(ReadFailure::Kind::kFileError, error, position);
    return false;
  };
  if (block_ == nullptr) {
    const auto size = file_->Size();
    if (!size) return fail(size.Error());
    fileBytes_ = static_cast<size_t>(size.Value());
    block_ = std::make_shared_for_overwrite<uint8_t[]>(fileBytes_);
    platform::AdviseHugePages(block_.get(), fileBytes_);
  }
  end = std::min(fileBytes_, std::max(end, blockCount_ + kReadBytes));
  if (blockCount_ >= end) return true;
  if (const auto seek = file_->Seek(static_cast<int32_t>(blockCount_)); !seek) return fail(seek.Error());
  while (blockCount_ < end) {
    const auto got = file_->Read(std::span<uint8_t>(block_.get() + blockCount_, end - blockCount_));
    if (!got) return fail(got.Error());
    if (got.Value() == 0) {
      fileBytes_ = blockCount_;  // the file is shorter than it said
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
  if (file_ == nullptr && block_ == nullptr) {
    Fail(ReadFailure::Kind::kFileError, platform::DosError::kInvalidHandle, position);
    return;
  }
  if (position < 0) {
    // A file cannot be positioned before its start; the file says how it refuses.
    if (file_ == nullptr) {
      Fail(ReadFailure::Kind::kFileError, platform::DosError::kInvalidFunction, position);
    } else if (const auto seek = file_->Seek(position); !seek) {
      Fail(ReadFailure::Kind::kFileError, seek.Error(), position);
    }
    return;
  }
  const size_t end = static_cast<size_t>(position) + kBufferSize;
  if (file_ != nullptr && (block_ == nullptr || (blockCount_ < end && blockCount_ < fileBytes_)) &&
      !ReadUpTo(end, position)) {
    return;
  }
  const int64_t left = static_cast<int64_t>(blockCount_) - position;
  bufferCount_ = static_cast<int>(std::clamp<int64_t>(left, 0, kBufferSize));
}

int32_t DescriptionReader::FileSize() {
  if (file_ == nullptr) return static_cast<int32_t>(fileBytes_);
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
    bytes = block_.get() + static_cast<size_t>(bufferStart_) + static_cast<size_t>(bufferIndex_);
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

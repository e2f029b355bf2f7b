#include "descriptionReader.h"

#include <algorithm>
#include <array>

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
  position_ = 0;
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

void DescriptionReader::Fail(ReadFailure::Kind kind, platform::DosError error) {
  if (!failure_) failure_ = ReadFailure{kind, error, CurrentPosition()};
}

// The file read on to `end` at least, in reads of a quarter MiB or more. A
// failure is the read's that needed the bytes, and the next one tries again.
bool DescriptionReader::ReadUpTo(size_t end) {
  constexpr size_t kReadBytes = 256 * 1024;
  const auto fail = [&](platform::DosError error) {
    Fail(ReadFailure::Kind::kFileError, error);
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

int32_t DescriptionReader::FileSize() {
  if (file_ == nullptr) return static_cast<int32_t>(fileBytes_);
  const auto size = file_->Size();
  return size ? size.Value() : 0;
}

const uint8_t* DescriptionReader::TakeReading(int n) {
  const size_t end = size_t{position_} + static_cast<size_t>(n);
  const uint8_t* bytes = kZeros.data();
  if (file_ == nullptr && block_ == nullptr) {
    Fail(ReadFailure::Kind::kFileError, platform::DosError::kInvalidHandle);
  } else {
    if (file_ != nullptr && (block_ == nullptr || blockCount_ < fileBytes_)) (void)ReadUpTo(end);
    // Beyond the end of the file (or what could be read of it): zeros, and
    // the position moves on as if the bytes had been there.
    if (end <= blockCount_) {
      bytes = block_.get() + position_;
    } else {
      Fail(ReadFailure::Kind::kPastEnd, platform::DosError::kNone);
    }
  }
  position_ += static_cast<uint32_t>(n);
  return bytes;
}

void DescriptionReader::ReadRaw(std::span<uint8_t> destination, int32_t position) {
  // A raw field is at most 255 bytes long (its kind code is its length).
  const int n = static_cast<int>(std::min<size_t>(destination.size(), 255));
  std::copy_n(Take(n, position), n, destination.data());
}

text::Text DescriptionReader::ReadText(int32_t position) {
  text::Text text = ReadStoredText(position);
  if (position != kAsStored) ExpandPackedBlanks(text);
  return text;
}

}  // namespace description

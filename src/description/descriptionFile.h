// The file under the description reader: positioning and block reads that
// answer in DOS error codes, so the reader runs the same over the DOS file
// services and over bytes in memory (tests, the fuzzer, the compiler tool).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dosError.h"

namespace description {

class DescriptionFile {
 public:
  virtual ~DescriptionFile() = default;
  virtual platform::DosStatus Seek(int32_t offset) = 0;
  // Up to destination.size() bytes from the file position on; fewer at the
  // end of the file.
  virtual platform::DosResult<size_t> Read(std::span<uint8_t> destination) = 0;
  virtual platform::DosResult<int32_t> Size() = 0;
};

class MemoryDescriptionFile final : public DescriptionFile {
 public:
  explicit MemoryDescriptionFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  platform::DosStatus Seek(int32_t offset) override;
  platform::DosResult<size_t> Read(std::span<uint8_t> destination) override;
  platform::DosResult<int32_t> Size() override;

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace description

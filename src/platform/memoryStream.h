// Bytes already in memory as an open read-only host file, for readers that
// take a DOS file but are handed a whole file read in one go (or a fuzzer's
// input).
#pragma once

#include <string>

#include "hostFiles.h"

namespace platform {

class MemoryStream final : public HostStream {
 public:
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}

  DosResult<size_t> Read(std::span<uint8_t> destination) override;
  DosStatus Write(std::span<const uint8_t> source) override;
  // A position before the start is refused; one past the end reads nothing.
  DosResult<uint64_t> Seek(int64_t offset, SeekOrigin origin) override;
  DosStatus Commit() override { return DosOk(); }
  DosStatus Close() override { return DosOk(); }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace platform

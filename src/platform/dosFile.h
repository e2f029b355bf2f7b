// An open DOS file: a handle that owns its host file and closes it when it
// goes. Moved, never copied. Positions and sizes are DOS's 32 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "dosError.h"
#include "hostFiles.h"

namespace platform {

// The access of DOS's open call (function 3Dh, modes 0 to 2).
enum class DosAccess : uint8_t { kRead = 0, kWrite = 1, kReadWrite = 2 };

class DosFile {
 public:
  DosFile() = default;  // closed
  DosFile(std::unique_ptr<HostStream> stream, DosAccess access) : stream_(std::move(stream)), access_(access) {}
  DosFile(DosFile&&) noexcept = default;
  DosFile& operator=(DosFile&&) noexcept = default;

  bool IsOpen() const noexcept { return stream_ != nullptr; }
  DosAccess Access() const noexcept { return access_; }

  // Up to destination.size() bytes; fewer (0 at the end) when the file ends.
  DosResult<size_t> Read(std::span<uint8_t> destination);
  // All of `source`, or an error: access denied on a file opened for
  // reading, kDiskFull when the disk fills.
  DosStatus Write(std::span<const uint8_t> source);
  DosStatus Write(std::string_view bytes);
  // The new position. A position before the start is refused (invalid
  // function); one past the end is allowed, as in DOS.
  DosResult<uint32_t> Seek(int64_t offset, SeekOrigin origin = SeekOrigin::kStart);
  DosResult<uint32_t> Position();
  DosResult<uint32_t> Size();
  // Pushes what was written to the disk or device (DOS function 68h).
  DosStatus Commit();
  // Closes now and says how it went; a file that is let go closes silently.
  DosStatus Close();

 private:
  std::unique_ptr<HostStream> stream_;
  DosAccess access_ = DosAccess::kRead;
};

}  // namespace platform

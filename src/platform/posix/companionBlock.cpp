#include "../residentPrograms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace platform {
namespace {

// Opens the companion's block when it is present: a regular file big enough.
int OpenCompanion(std::string_view blockPath, int flags) {
  if (blockPath.empty()) return -1;
  const std::string path(blockPath);
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size < static_cast<off_t>(kCompanionMinimumBytes)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool CompanionPresent(std::string_view blockPath) {
  const int fd = OpenCompanion(blockPath, O_RDONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WriteCompanionDataFileName(std::string_view blockPath, std::string_view dataFileName) {
  const int fd = OpenCompanion(blockPath, O_WRONLY);
  if (fd < 0) return false;
  // The length byte and the characters, as a string assignment stores them.
  const size_t length = std::min(dataFileName.size(), kCompanionDataFileCapacity);
  std::string bytes(1, static_cast<char>(length));
  bytes.append(dataFileName.substr(0, length));
  const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(kCompanionDataFileOffset));
  const bool closed = ::close(fd) == 0;
  return written == static_cast<ssize_t>(bytes.size()) && closed;
}

}  // namespace platform

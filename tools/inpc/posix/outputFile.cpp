#include "../outputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace inpc {

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return path + ": cannot create a temporary file beside it: " + std::strerror(errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return path + ": write failed: " + why;
    }
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file private; an output file gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return path + ": write failed: " + why;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return path + ": cannot replace it: " + why;
  }
  return {};
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  // Read with the system's calls and as many bytes at once as the file
  // holds: a check reads many small files, one after another or at once.
  auto isDirectory = [&] {
    std::error_code code;
    return std::filesystem::is_directory(path, code);
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int why = errno;
    error = isDirectory() ? path + ": cannot read it: it is a directory" : path + ": cannot open it: " + std::strerror(why);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = path + ": cannot read it: it is a directory";
    return false;
  }
  // A file that reports no size (a pipe, a device) is read until it ends.
  const size_t expected = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  bytes.clear();
  bytes.resize(expected + 1);
  size_t done = 0;
  bool failed = false;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  if (failed) {
    error = path + ": read failed";
    return false;
  }
  return true;
}

}  // namespace inpc

#include "platform/hostPathFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Empty when the output may go to path, else why not.
std::string RefusedTarget(const std::string& path, const std::string& source) {
  struct stat target {};
  if (::lstat(path.c_str(), &target) != 0) {
    if (errno == ENOENT) return {};
    return path + ": cannot write it: " + std::strerror(errno);
  }
  // The rename would put a plain file in place of a device or a FIFO (as
  // root, the machine's own) or in place of a link.
  if (!S_ISREG(target.st_mode)) return path + ": cannot write it: it is not a regular file";
  struct stat input {};
  if (!source.empty() && ::stat(source.c_str(), &input) == 0 && input.st_dev == target.st_dev &&
      input.st_ino == target.st_ino)
    return path + ": cannot write it: it is the input file";
  return {};
}

// Reads fd into bytes (sized beforehand to what is expected and one byte
// more) until it ends or more than maxBytes have come, growing it as needed;
// bytes then holds what was read. False on a read error.
bool ReadToEnd(int fd, std::string& bytes, size_t maxBytes) {
  size_t done = 0;
  bool failed = false;
  while (done <= maxBytes) {
    if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return !failed;
}

}  // namespace

StreamedOutput::StreamedOutput(std::string path, std::string source)
    : path_(std::move(path)), source_(std::move(source)), temp_(path_ + ".XXXXXX") {
  error_ = RefusedTarget(path_, source_);
  if (!error_.empty()) return;
  handle_ = mkstemp(temp_.data());
  if (handle_ < 0) error_ = path_ + ": cannot create a temporary file beside it: " + std::strerror(errno);
}

StreamedOutput::~StreamedOutput() {
  if (handle_ >= 0) {
    ::close(static_cast<int>(handle_));
    ::unlink(temp_.c_str());
  }
}

void StreamedOutput::Write(std::string_view bytes) {
  size_t done = 0;
  while (error_.empty() && done < bytes.size()) {
    const ssize_t n = ::write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = path_ + ": write failed: " + std::strerror(errno);
      return;
    }
    done += static_cast<size_t>(n);
  }
}

std::string StreamedOutput::Finish(bool durable) {
  if (!error_.empty()) return error_;
  const int fd = static_cast<int>(std::exchange(handle_, -1));
  // mkstemp makes the file private; an output file gets the usual mode.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  if ((durable && ::fsync(fd) != 0) || ::close(fd) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp_.c_str());
    return path_ + ": write failed: " + why;
  }
  // Once more: the name may have changed while the file was written.
  if (std::string refused = RefusedTarget(path_, source_); !refused.empty()) {
    ::unlink(temp_.c_str());
    return refused;
  }
  if (std::rename(temp_.c_str(), path_.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp_.c_str());
    return path_ + ": cannot replace it: " + why;
  }
  return {};
}

bool ReadHostFile(const std::string& path, std::string& bytes, std::string& error) {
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
  const bool failed = !ReadToEnd(fd, bytes, bytes.max_size() - 1);
  ::close(fd);
  if (failed) {
    error = path + ": read failed";
    return false;
  }
  return true;
}

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error) {
  // Without waiting: a FIFO with no writer would hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = path + ": cannot open it: " + std::strerror(errno);
    return FileRead::kRefused;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error = path + (S_ISDIR(info.st_mode) ? ": cannot read it: it is a directory" : ": cannot read it: it is not a regular file");
    return FileRead::kRefused;
  }
  if (static_cast<uint64_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return FileRead::kTooLarge;
  }
  // One byte more than the bound, to see a file that grew since.
  bytes.assign(static_cast<size_t>(info.st_size) + 1, '\0');
  const bool failed = !ReadToEnd(fd, bytes, maxBytes);
  ::close(fd);
  if (failed) {
    error = path + ": read failed";
    return FileRead::kRefused;
  }
  if (bytes.size() > maxBytes) return FileRead::kTooLarge;
  return FileRead::kRead;
}

}  // namespace platform

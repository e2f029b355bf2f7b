#include "../outputFile.h"

#include <cerrno>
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

namespace inpc {

StreamedOutput::StreamedOutput(std::string path) : path_(std::move(path)), temp_(path_ + ".XXXXXX") {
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
  if (std::rename(temp_.c_str(), path_.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp_.c_str());
    return path_ + ": cannot replace it: " + why;
  }
  return {};
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  StreamedOutput output(path);
  output.Write(bytes);
  return output.Finish(true);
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

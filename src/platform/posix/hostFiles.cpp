#include "../hostFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

class PosixStream final : public HostStream {
 public:
  explicit PosixStream(int fd) : fd_(fd) {}
  PosixStream(const PosixStream&) = delete;
  PosixStream& operator=(const PosixStream&) = delete;
  ~PosixStream() override {
    if (fd_ >= 0) ::close(fd_);
  }

  DosResult<size_t> Read(std::span<uint8_t> destination) override {
    if (fd_ < 0) return DosError::kInvalidHandle;
    for (;;) {
      const ssize_t n = ::read(fd_, destination.data(), destination.size());
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) return errno == EIO ? DosError::kReadFault : DosErrorFromErrno(errno);
    }
  }

  DosStatus Write(std::span<const uint8_t> source) override {
    if (fd_ < 0) return DosError::kInvalidHandle;
    while (!source.empty()) {
      const ssize_t n = ::write(fd_, source.data(), source.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno == EIO ? DosError::kWriteFault : DosErrorFromErrno(errno);
      }
      if (n == 0) return DosError::kDiskFull;
      source = source.subspan(static_cast<size_t>(n));
    }
    return DosOk();
  }

  DosResult<uint64_t> Seek(int64_t offset, SeekOrigin origin) override {
    if (fd_ < 0) return DosError::kInvalidHandle;
    const int whence = origin == SeekOrigin::kStart ? SEEK_SET : origin == SeekOrigin::kCurrent ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (position < 0) return errno == EINVAL ? DosError::kInvalidFunction : DosErrorFromErrno(errno);
    return static_cast<uint64_t>(position);
  }

  DosStatus Commit() override {
    if (fd_ < 0) return DosError::kInvalidHandle;
    // Pipes and terminals cannot be synced and need not be.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return DosErrorFromErrno(errno);
    return DosOk();
  }

  DosStatus Close() override {
    if (fd_ < 0) return DosError::kInvalidHandle;
    const int result = ::close(fd_);
    fd_ = -1;
    // After close(2) fails the descriptor is gone all the same (Linux).
    if (result != 0 && errno != EINTR) return DosErrorFromErrno(errno);
    return DosOk();
  }

 private:
  int fd_;
};

}  // namespace

DosError HostOnlyDosError(int error) noexcept {
  switch (error) {
    case ELOOP: return DosError::kPathNotFound;
    case ETXTBSY: return DosError::kAccessDenied;
    case EDQUOT: return DosError::kDiskFull;
    default: return DosError::kGeneralFailure;
  }
}

namespace {

HostKind KindOf(const struct stat& status) {
  return S_ISREG(status.st_mode) ? HostKind::kFile : S_ISDIR(status.st_mode) ? HostKind::kDirectory : HostKind::kOther;
}

HostEntryInfo InfoOf(const struct stat& status) {
  HostEntryInfo info;
  info.kind = KindOf(status);
  info.size = static_cast<uint64_t>(status.st_size);
  info.modified = status.st_mtime;
  return info;
}

// Write permission from the mode bits of the class this user falls in (for
// root, any write bit), as the system would answer it short of access
// control lists and read-only mounts.
class WriteBits {
 public:
  WriteBits() : user_(::geteuid()), group_(::getegid()) {
    const int n = ::getgroups(0, nullptr);
    if (n > 0) {
      groups_.resize(static_cast<size_t>(n));
      groups_.resize(static_cast<size_t>(std::max(0, ::getgroups(n, groups_.data()))));
    }
  }
  bool Writable(const struct stat& status) const {
    if (user_ == 0) return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (status.st_uid == user_) return (status.st_mode & S_IWUSR) != 0;
    const bool inGroup = status.st_gid == group_ || std::find(groups_.begin(), groups_.end(), status.st_gid) != groups_.end();
    return (status.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
  }

 private:
  uid_t user_;
  gid_t group_;
  std::vector<gid_t> groups_;
};

}  // namespace

std::vector<std::optional<HostEntryInfo>> PosixHostFiles::InspectListed(const std::string& directory,
                                                                        const std::vector<std::string>& names) {
  std::vector<std::optional<HostEntryInfo>> infos(names.size());
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return infos;
  const WriteBits writeBits;
  for (size_t i = 0; i < names.size(); ++i) {
    struct stat status {};
    if (::fstatat(fd, names[i].c_str(), &status, 0) != 0) continue;
    HostEntryInfo info = InfoOf(status);
    info.writable = writeBits.Writable(status);
    infos[i] = info;
  }
  ::close(fd);
  return infos;
}

std::unique_ptr<HostFiles> NativeHostFiles() { return std::make_unique<PosixHostFiles>(); }

DosResult<HostEntryInfo> PosixHostFiles::Inspect(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return DosErrorFromErrno(errno);
  HostEntryInfo info = InfoOf(status);
  if (::geteuid() == 0)
    info.writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
  else
    info.writable = ::access(path.c_str(), W_OK) == 0;
  return info;
}

DosResult<HostNameKind> PosixHostFiles::InspectName(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? HostNameKind::kNone : DosResult<HostNameKind>(DosErrorFromErrno(errno));
  if (S_ISLNK(status.st_mode)) return HostNameKind::kLink;
  if (S_ISDIR(status.st_mode)) return HostNameKind::kDirectory;
  if (!S_ISREG(status.st_mode)) return HostNameKind::kSpecial;
  return status.st_uid == ::geteuid() ? HostNameKind::kOwnFile : HostNameKind::kOtherUsersFile;
}

DosResult<std::vector<std::string>> PosixHostFiles::ListNames(const std::string& directory) {
  DIR* stream = ::opendir(directory.c_str());
  if (stream == nullptr) return errno == ENOENT ? DosError::kPathNotFound : DosErrorFromErrno(errno);
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const int error = errno;
  ::closedir(stream);
  if (error != 0) return DosErrorFromErrno(error);
  return names;
}

DosResult<std::unique_ptr<HostStream>> PosixHostFiles::Open(const std::string& path, HostAccess access,
                                                            HostCreation creation) {
  int flags = O_CLOEXEC | (access == HostAccess::kRead ? O_RDONLY : access == HostAccess::kWrite ? O_WRONLY : O_RDWR);
  if (creation == HostCreation::kTruncate) flags |= O_CREAT | O_TRUNC;
  if (creation == HostCreation::kNew) flags |= O_CREAT | O_EXCL | O_NOFOLLOW;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == EEXIST && creation == HostCreation::kNew ? DosError::kFileExists : DosErrorFromErrno(errno);
  return std::unique_ptr<HostStream>(std::make_unique<PosixStream>(fd));
}

DosStatus PosixHostFiles::Rename(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return DosOk();
  if (errno != EINVAL && errno != ENOSYS) return DosErrorFromErrno(errno);
  // A file system without RENAME_NOREPLACE: check first, then rename.
  struct stat status {};
  if (::lstat(to.c_str(), &status) == 0) return DosError::kAccessDenied;
  if (::rename(from.c_str(), to.c_str()) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosStatus PosixHostFiles::Replace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosStatus PosixHostFiles::Link(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosStatus PosixHostFiles::RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosStatus PosixHostFiles::MakeDirectory(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosStatus PosixHostFiles::RemoveDirectory(const std::string& path) {
  if (::rmdir(path.c_str()) != 0) return DosErrorFromErrno(errno);
  return DosOk();
}

DosResult<HostDiskSpace> PosixHostFiles::DiskSpace(const std::string& path) {
  struct statvfs status {};
  if (::statvfs(path.c_str(), &status) != 0) return DosErrorFromErrno(errno);
  HostDiskSpace space;
  space.totalBytes = static_cast<uint64_t>(status.f_blocks) * status.f_frsize;
  space.freeBytes = static_cast<uint64_t>(status.f_bavail) * status.f_frsize;
  return space;
}

DosResult<std::string> PosixHostFiles::CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  if (::getcwd(buffer.data(), buffer.size()) == nullptr) return DosErrorFromErrno(errno);
  buffer.resize(buffer.find('\0'));
  return buffer;
}

DosResult<std::string> PosixHostFiles::ResolveDirectory(const std::string& path) {
  std::unique_ptr<char, decltype(&::free)> resolved(::realpath(path.c_str(), nullptr), &::free);
  if (!resolved) return errno == ENOENT ? DosError::kPathNotFound : DosErrorFromErrno(errno);
  return std::string(resolved.get());
}

}  // namespace platform

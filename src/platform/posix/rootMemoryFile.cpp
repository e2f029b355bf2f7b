#include "../rootMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "../rootFolders.h"
#include "fileDescriptor.h"

namespace platform {
namespace {

uint8_t* MapShared(int fd) noexcept {
  void* block = ::mmap(nullptr, RootMemory::kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return block == MAP_FAILED ? nullptr : static_cast<uint8_t*>(block);
}

std::string TemporaryDirectoryBase() {
  const char* base = std::getenv("TMPDIR");
  if (base != nullptr && base[0] == '/') return base;
  return "/tmp";
}

}  // namespace

void RootMemory::Unmapper::operator()(uint8_t* block) const noexcept { ::munmap(block, kSize); }

RootMemory::OwnedFile::~OwnedFile() {
  ::unlink(path.c_str());
  if (!lockPath.empty()) ::unlink(lockPath.c_str());
  ::rmdir(directory.c_str());
  if (lockFd >= 0) ::close(lockFd);
}


std::optional<RootMemory> RootMemory::Create(std::error_code& error, DeadRoots deadRoots) {
  const auto fail = [&error]() -> std::optional<RootMemory> {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  };
  const std::string base = TemporaryDirectoryBase();
  if (deadRoots == DeadRoots::kRemoveFirst) RemoveFoldersOfDeadRoots(base);
  std::string directory = base + "/" + kRootFolderPrefix + "XXXXXX";
  if (::mkdtemp(directory.data()) == nullptr) return fail();  // mkdtemp makes it 0700
  auto owned = std::make_unique<OwnedFile>(directory + "/" + kRootMemoryFileName, directory);
  // The lock is taken before the lock file appears, so that a folder with
  // the file and a free lock can only be one whose root has gone.
  owned->lockFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (owned->lockFd >= 0 && ::flock(owned->lockFd, LOCK_EX | LOCK_NB) == 0) {
    const std::string lockPath = directory + "/" + kRootLockFileName;
    const FileDescriptor lockFile(::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (lockFile.Get() >= 0) owned->lockPath = lockPath;
  }

  FileDescriptor fd(::open(owned->path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return fail();
  // The umask could only narrow 0600, but say it outright.
  if (::fchmod(fd.Get(), 0600) != 0 || ::ftruncate(fd.Get(), static_cast<off_t>(kSize)) != 0) return fail();
  uint8_t* block = MapShared(fd.Get());
  if (block == nullptr) return fail();

  error.clear();
  std::string filePath = owned->path;
  return Mapped(block, std::move(filePath), std::move(owned));
}

uint8_t* RootMemory::MapFileOfOurs(const std::string& path) {
  // O_NONBLOCK: a FIFO or device put in the file's place must not hang the open.
  FileDescriptor fd(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return nullptr;
  struct stat status {};
  // Only the owner may write it: a block others can change is as foreign as
  // another user's.
  if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 || status.st_size != static_cast<off_t>(kSize)) {
    return nullptr;
  }
  return MapShared(fd.Get());
}

}  // namespace platform

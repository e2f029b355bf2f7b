#include "../rootFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "fileDescriptor.h"

namespace platform {
namespace {

bool Private(const struct stat& status) noexcept {
  return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

// The names in the folder open at fd; nothing when it cannot be listed.
std::vector<std::string> Names(int fd) {
  std::vector<std::string> names;
  const int copy = ::dup(fd);
  if (copy < 0) return names;
  DIR* listing = ::fdopendir(copy);
  if (listing == nullptr) {
    ::close(copy);
    return names;
  }
  while (const dirent* entry = ::readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  return names;
}

bool OnlyOurFiles(int folder) {
  for (const std::string& name : Names(folder)) {
    if (name != kRootMemoryFileName && name != kRootLockFileName) return false;
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
      return false;
  }
  return true;
}

void RemoveIfDead(int base, const std::string& name) {
  struct stat named {};
  if (::fstatat(base, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !Private(named)) return;
  const FileDescriptor folder(::openat(base, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (folder.Get() < 0 || ::fstat(folder.Get(), &opened) != 0 || !Private(opened) || opened.st_dev != named.st_dev ||
      opened.st_ino != named.st_ino)
    return;
  // A folder without the lock file is not one whose root can be asked.
  struct stat lock {};
  if (::fstatat(folder.Get(), kRootLockFileName, &lock, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0) return;  // its root runs
  if (!OnlyOurFiles(folder.Get())) return;
  ::unlinkat(folder.Get(), kRootMemoryFileName, 0);
  ::unlinkat(folder.Get(), kRootLockFileName, 0);
  ::unlinkat(base, name.c_str(), AT_REMOVEDIR);  // only when it is empty
}

}  // namespace

void RemoveFoldersOfDeadRoots(const std::string& base) noexcept {
  try {
    const FileDescriptor folder(::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) return;
    const std::string prefix = kRootFolderPrefix;
    for (const std::string& name : Names(folder.Get()))
      if (name.compare(0, prefix.size(), prefix) == 0) RemoveIfDead(folder.Get(), name);
  } catch (...) {
    // Out of memory while tidying up: the folders stay for a later start.
  }
}

}  // namespace platform

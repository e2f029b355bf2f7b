#include "hostFiles.h"

#include <cerrno>

namespace platform {

DosError DosErrorFromErrno(int error) noexcept {
  switch (error) {
    case ENOENT: return DosError::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return DosError::kPathNotFound;
    case EMFILE:
    case ENFILE: return DosError::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case EBUSY: return DosError::kAccessDenied;
    case EROFS: return DosError::kWriteProtected;
    case EBADF: return DosError::kInvalidHandle;
    case ENOMEM: return DosError::kInsufficientMemory;
    case EXDEV: return DosError::kNotSameDevice;
    case ENOSPC:
    case EFBIG: return DosError::kDiskFull;
    default: return HostOnlyDosError(error);
  }
}


std::vector<std::optional<HostEntryInfo>> HostFiles::InspectListed(const std::string& directory,
                                                                   const std::vector<std::string>& names) {
  std::vector<std::optional<HostEntryInfo>> infos;
  infos.reserve(names.size());
  // "dir" becomes "dir/", while "dir/" stays as it is. An empty directory gets no slash, which
  // would move the names to the root.
  const std::string prefix = directory + (directory.empty() || directory.back() == '/' ? "" : "/");
  for (const auto& name : names) {
    auto info = Inspect(prefix + name);
    // A name that fails still takes a slot, so that infos[i] belongs to names[i].
    infos.push_back(info ? std::optional<HostEntryInfo>(info.Value()) : std::nullopt);
  }
  return infos;
}

DosResult<HostNameKind> HostFiles::InspectName(const std::string& path) {
  const auto info = Inspect(path);
  if (!info) {
    const DosError error = info.Error();
    if (error == DosError::kFileNotFound || error == DosError::kPathNotFound) return HostNameKind::kNone;
    return error;
  }
  switch (info->kind) {
    case HostKind::kFile: return HostNameKind::kOwnFile;
    case HostKind::kDirectory: return HostNameKind::kDirectory;
    case HostKind::kOther: break;
  }
  return HostNameKind::kSpecial;
}

}  // namespace platform

// The thin set of host primitives under the DOS file services. They take
// host paths and answer in DOS error codes, so the DOS semantics above them
// (drives, names, attributes) are the same over the real file system and
// over a test implementation that fails where a test wants it to.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dosError.h"

namespace platform {

enum class HostKind : uint8_t { kFile, kDirectory, kOther };

struct HostEntryInfo {
  HostKind kind = HostKind::kFile;
  uint64_t size = 0;
  std::time_t modified = 0;
  // Whether this user may write it. For root, who may write anything, the
  // mode bits decide, so that a file marked read-only stays read-only.
  bool writable = true;
};

struct HostDiskSpace {
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;
};

// What a name itself is, links not followed: for a file of our own that may
// be removed and made anew, and for what must be left as it is.
enum class HostNameKind : uint8_t {
  kNone,        // nothing of that name
  kOwnFile,     // a regular file of this user
  kOtherUsersFile,
  kLink,        // a symbolic link, whatever it points to
  kDirectory,
  kSpecial,     // a device, a FIFO, a socket
};

enum class HostAccess : uint8_t { kRead, kWrite, kReadWrite };
enum class HostCreation : uint8_t {
  kExisting,     // the file must exist
  kTruncate,     // created, or emptied when it exists
  kNew,          // created; refused when it exists
};
enum class SeekOrigin : uint8_t { kStart, kCurrent, kEnd };

// An open host file; closed when it goes.
class HostStream {
 public:
  virtual ~HostStream() = default;
  // Up to destination.size() bytes; 0 at the end of the file.
  virtual DosResult<size_t> Read(std::span<uint8_t> destination) = 0;
  // All of `source`, or an error (disk full is kDiskFull).
  virtual DosStatus Write(std::span<const uint8_t> source) = 0;
  // The new position from the start.
  virtual DosResult<uint64_t> Seek(int64_t offset, SeekOrigin origin) = 0;
  // Pushes what was written to the disk or device.
  virtual DosStatus Commit() = 0;
  // Closes and says whether the close went well; later calls give kInvalidHandle.
  virtual DosStatus Close() = 0;
};

class HostFiles {
 public:
  virtual ~HostFiles() = default;
  // Symbolic links are followed.
  virtual DosResult<HostEntryInfo> Inspect(const std::string& path) = 0;
  // The name itself, a link not followed. By default through Inspect, for
  // hosts without links or owners.
  virtual DosResult<HostNameKind> InspectName(const std::string& path);
  // The names in a directory, without "." and "..".
  virtual DosResult<std::vector<std::string>> ListNames(const std::string& directory) = 0;
  // Entries of one directory looked at as Inspect would (nothing for one that
  // cannot be), for a listing. Whether a file may be written is told from its
  // mode bits here; what is about to be written or deleted is inspected on
  // its own. By default each entry through Inspect.
  virtual std::vector<std::optional<HostEntryInfo>> InspectListed(const std::string& directory,
                                                                  const std::vector<std::string>& names);
  virtual DosResult<std::unique_ptr<HostStream>> Open(const std::string& path, HostAccess access,
                                                      HostCreation creation) = 0;
  // Refused with access denied when `to` exists.
  virtual DosStatus Rename(const std::string& from, const std::string& to) = 0;
  // Renames `from` to `to`, putting it in place of a file `to` in one step,
  // so that `to` always names a whole file. Refused when `to` is a directory.
  virtual DosStatus Replace(const std::string& from, const std::string& to) = 0;
  // A second name `to` for the file `from` (a hard link); refused with access
  // denied when `to` exists, and where the host file system has no links.
  virtual DosStatus Link(const std::string& from, const std::string& to) = 0;
  virtual DosStatus RemoveFile(const std::string& path) = 0;
  virtual DosStatus MakeDirectory(const std::string& path) = 0;
  virtual DosStatus RemoveDirectory(const std::string& path) = 0;
  virtual DosResult<HostDiskSpace> DiskSpace(const std::string& path) = 0;
  // The host process's current directory, and a directory's path with
  // links resolved (realpath).
  virtual DosResult<std::string> CurrentDirectory() = 0;
  virtual DosResult<std::string> ResolveDirectory(const std::string& path) = 0;
};

// The real file system (POSIX).
class PosixHostFiles final : public HostFiles {
 public:
  DosResult<HostEntryInfo> Inspect(const std::string& path) override;
  DosResult<HostNameKind> InspectName(const std::string& path) override;
  DosResult<std::vector<std::string>> ListNames(const std::string& directory) override;
  // One fstatat a name on the directory opened once.
  std::vector<std::optional<HostEntryInfo>> InspectListed(const std::string& directory,
                                                          const std::vector<std::string>& names) override;
  DosResult<std::unique_ptr<HostStream>> Open(const std::string& path, HostAccess access,
                                              HostCreation creation) override;
  DosStatus Rename(const std::string& from, const std::string& to) override;
  DosStatus Replace(const std::string& from, const std::string& to) override;
  DosStatus Link(const std::string& from, const std::string& to) override;
  DosStatus RemoveFile(const std::string& path) override;
  DosStatus MakeDirectory(const std::string& path) override;
  DosStatus RemoveDirectory(const std::string& path) override;
  DosResult<HostDiskSpace> DiskSpace(const std::string& path) override;
  DosResult<std::string> CurrentDirectory() override;
  DosResult<std::string> ResolveDirectory(const std::string& path) override;
};

// The real file system of the host the build is for.
std::unique_ptr<HostFiles> NativeHostFiles();

// The DOS code for a host errno value.
DosError DosErrorFromErrno(int error) noexcept;
// The host's part of it: the errno values only that host reports
// (kGeneralFailure for any other).
DosError HostOnlyDosError(int error) noexcept;

}  // namespace platform

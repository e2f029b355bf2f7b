// The DOS file services over host directories: drive letters mapped to host
// directories, DOS paths (X:\DIR\NAME.EXT) translated to host paths in one
// place, host names shown as DOS names in one place, attributes, find first
// and next, and the file calls, all answering in DOS error codes.
//
// The DOS current drive and directories live here; the host process's own
// current directory is only read once, to pick the starting drive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "dosError.h"
#include "dosFile.h"
#include "dosPath.h"
#include "driveMap.h"
#include "hostFiles.h"

namespace platform {

namespace dosAttribute {
inline constexpr uint8_t kReadOnly = 1;
inline constexpr uint8_t kHidden = 2;
inline constexpr uint8_t kSystem = 4;
inline constexpr uint8_t kVolumeLabel = 8;
inline constexpr uint8_t kDirectory = 16;
inline constexpr uint8_t kArchive = 32;
inline constexpr uint8_t kAnyFile = 0x3F;
}  // namespace dosAttribute

// The longest DOS directory path the root memory keeps (drive included).
inline constexpr size_t kDosDirectoryCapacity = 64;

struct DosFoundFile {
  std::string name;  // the DOS name (NAME.EXT, upper case or an alias)
  uint8_t attributes = 0;
  uint32_t size = 0;    // host sizes above 4 GiB read as 4 GiB - 1
  DateTime modified;    // local time; times before 1980 read as 1 January 1980
};

// One search of find first and next, like the DOS transfer area's record.
class DosSearch {
 public:
  DosFoundFile found;  // the entry the last successful call found

 private:
  friend class DosFileSystem;
  std::vector<DosFoundFile> rest_;
  size_t next_ = 0;
};

struct DosDiskSpace {
  uint64_t totalBytes = 0;
  uint64_t freeBytes = 0;
};

// What translating a DOS path asks of its last name.
enum class PathUse : uint8_t {
  kExisting,   // must exist (2 file not found, 3 when a directory on the way is missing)
  kCreate,     // may be missing; then it must be a valid 8.3 name and is made upper case
  kDirectory,  // must be an existing directory (3 otherwise)
  kName,       // as kCreate, and a link that leads nowhere is the name itself
};

// Why a temporary file could not be made: the DOS error, and what of that
// name stands in the way when something does (kOwnFile: nothing does).
struct TemporaryBlocked {
  DosError error = DosError::kNone;
  HostNameKind inTheWay = HostNameKind::kNone;
  // "a directory", "a link", "another user's file", "a device or pipe"; empty
  // when nothing of that name is in the way.
  std::string_view Words() const noexcept;
};

class DosFileSystem {
 public:
  static constexpr uint8_t kVersionMajor = 5;
  static constexpr uint8_t kVersionMinor = 0;

  // "C=/" over the real file system.
  DosFileSystem();
  // The current drive is the one whose host directory holds the host's
  // current directory (the longest such), at that directory; without one,
  // the first mapped drive at its root. Every other drive starts at its root.
  explicit DosFileSystem(DriveMap drives, std::unique_ptr<HostFiles> host = NativeHostFiles());
  // With the drives of QEL_DRIVES, or why the setting cannot be used.
  static Result<DosFileSystem, Problem> FromEnvironment();
  // Why a mapped drive cannot be used: its host directory is missing or is
  // no directory (then often two entries were joined by another separator).
  std::optional<Problem> CheckDrives();

  DosFileSystem(DosFileSystem&&) noexcept = default;
  DosFileSystem& operator=(DosFileSystem&&) noexcept = default;

  HostFiles& Host() noexcept { return *host_; }
  const DriveMap& Drives() const noexcept { return drives_; }

  // The one way from a DOS path to a host path: name by name, the host
  // name whose DOS name (see DosNamesOf) is the name, else the exact host
  // name, else the one name that matches without regard to case, else
  // (kCreate, last name only) the name in upper case. So a DOS name opens
  // the one host file the listings show under it, whatever other host
  // names differ from it only in case. ".." at a drive's root stays
  // there, so no DOS path leads outside the drive's host directory.
  DosResult<std::string> HostPathOf(std::string_view dosPath, PathUse use = PathUse::kExisting);
  // The DOS path of a host directory, on the drive with the longest host
  // directory that holds it; a problem when no drive holds it or when the
  // path is longer than the 64 characters the root memory keeps.
  Result<std::string, Problem> DosPathOfHost(const std::string& hostDirectory);

  // Drive queries. Drive numbers as DOS counts them: 0 the current drive, 1 A.
  // Removable query (IOCTL 4408h): 1, a fixed disk, for a mapped drive;
  // invalid drive (15) for any other.
  DosResult<uint8_t> DriveRemovable(int driveNumber) const;
  DosResult<DosDiskSpace> DiskSpace(int driveNumber);

  char CurrentDrive() const noexcept { return currentDrive_; }
  DosStatus SetCurrentDrive(char letter);
  // "C:\DIR\SUB" of the drive's current directory ('\0': the current drive).
  DosResult<std::string> CurrentDirectory(char drive = '\0');
  // DOS function 3Bh: sets the current directory of the path's drive; the
  // current drive stays.
  DosStatus SetCurrentDirectory(std::string_view dosPath);
  // Also makes the path's drive the current one.
  DosStatus ChangeDirectory(std::string_view dosPath);
  DosStatus MakeDirectory(std::string_view dosPath);
  // Refused with 16 for a drive's current directory, 5 when not empty.
  DosStatus RemoveDirectory(std::string_view dosPath);

  // Create truncates an existing file (5 when it is read-only or a directory).
  DosResult<DosFile> Create(std::string_view dosPath);
  // A temporary file of ours, made anew and exclusively: a file of this
  // user's of that name (one a killed run left, read-only or not) is removed
  // first; anything else in the way (a link, a directory, another user's
  // file, a device) is not followed or removed but said.
  Result<DosFile, TemporaryBlocked> CreateTemporary(std::string_view dosPath);
  DosResult<DosFile> Open(std::string_view dosPath, DosAccess access);
  // Within one drive (17 otherwise); 5 when the new name exists.
  DosStatus Rename(std::string_view fromPath, std::string_view toPath);
  // Renames a file in place of another in one step, so that the new name
  // always holds a whole file; 5 when the new name is anything but an
  // ordinary file this user may write.
  DosStatus Replace(std::string_view fromPath, std::string_view toPath);
  // Replace, but where `toPath` is a link the file it leads to is replaced
  // and the link kept (17 when that file lies on another disk).
  DosStatus ReplaceThroughLink(std::string_view fromPath, std::string_view toPath);
  // What the name itself is, a link not followed (kNone for nothing).
  DosResult<HostNameKind> NameKind(std::string_view dosPath);
  // A second name for an ordinary file, within one drive; 5 when the new
  // name exists or the host file system has no links.
  DosStatus Link(std::string_view fromPath, std::string_view toPath);
  // 5 for a read-only file or a directory.
  DosStatus Delete(std::string_view dosPath);
  DosResult<uint8_t> Attributes(std::string_view dosPath);

  // The pattern's last name may hold "*" and "?". Plain files and read-only
  // or archived ones are always found; hidden, system files and directories
  // only when their bit is in `attributes`. "." and ".." are found in
  // directories below a drive's root. Entries come in DOS name order.
  // No match: 2; FindNext after the last: 18.
  DosStatus FindFirst(std::string_view pattern, uint8_t attributes, DosSearch& search);
  DosStatus FindNext(DosSearch& search);

 private:
  struct Drive {
    std::string root;                  // host directory, links resolved
    std::vector<std::string> current;  // host names below the root
  };
  // A translated path: the drive, the host names below its root.
  struct Translation {
    char drive = '\0';
    std::vector<std::string> names;
    bool exists = false;
    HostEntryInfo info;
  };

  Drive* DriveOf(char letter);
  DosResult<char> DriveLetter(int driveNumber) const;
  std::string HostPath(const Drive& drive, const std::vector<std::string>& names, size_t count) const;
  // The translation itself; every service goes through it.
  DosResult<Translation> Translate(const DosPath& path, PathUse use);
  DosResult<Translation> Translate(std::string_view dosPath, PathUse use);
  // The host name in `hostDirectory` that the DOS name `name` stands for.
  DosResult<std::optional<std::string>> LookUp(const std::string& hostDirectory, const std::string& name);
  // The DOS name of `hostName` in `hostDirectory`.
  DosResult<std::string> DosNameIn(const std::string& hostDirectory, const std::string& hostName);
  DosResult<std::string> DosPathOf(char drive, const std::vector<std::string>& names);
  DosFoundFile Found(std::string name, const std::string& hostName, const HostEntryInfo& info) const;

  DriveMap drives_;
  std::unique_ptr<HostFiles> host_;
  std::array<Drive, 26> table_{};
  char currentDrive_ = 'C';
};

// The attribute byte of a host entry under its host name.
uint8_t DosAttributesOf(std::string_view hostName, const HostEntryInfo& info) noexcept;

}  // namespace platform

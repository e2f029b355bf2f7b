#include "dosFileSystem.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>

#include "dosAlias.h"
#include "dosName.h"
#include "dosWildcard.h"
#include "hostServices.h"

namespace platform {
namespace {

// Needs a capital letter from A to Z; anything else gives an index outside the drive table.
size_t DriveIndex(char letter) { return static_cast<size_t>(letter - 'A'); }

char UpperLetter(char letter) {
  return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// True when `path` is `root` or lies below it, by whole names.
bool Holds(const std::string& root, const std::string& path) {
  // The root "/" already ends in the slash that the test below looks for behind the root, so it
  // needs its own case.
  if (root == "/") return !path.empty() && path[0] == '/';
  // The slash after the root keeps "/home/ann" from holding "/home/anna", while "/home/ann/x" is
  // held.
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                          path[root.size()] == '/');
}

// The names of `path` below `root`, which holds it.
std::vector<std::string> NamesBelow(const std::string& root, const std::string& path) {
  std::vector<std::string> names;
  // With root "/data" and path "/data/a/b" this is 6, the start of "a". When path is the root
  // itself it lies past the end and the list stays empty.
  size_t start = root == "/" ? 1 : root.size() + 1;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Doubled slashes give no empty names.
    if (end > start) names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// True for an empty name as well.
bool OnlyPoints(std::string_view name) { return name.find_first_not_of('.') == std::string_view::npos; }

// Times before 1980, which DOS cannot hold, read as 1 January 1980.
DateTime DosTime(std::time_t seconds) {
  const DateTime time = LocalDateTime(seconds);
  // The default DateTime is that very date, at midnight.
  return time.year < 1980 ? DateTime{} : time;
}

}  // namespace

// The kind of entry sets the basic attribute and a leading point adds hidden, so a file ".profile"
// that cannot be written is archive, read-only and hidden together.
uint8_t DosAttributesOf(std::string_view hostName, const HostEntryInfo& info) noexcept {
  uint8_t attributes = 0;
  switch (info.kind) {
    case HostKind::kDirectory: attributes = dosAttribute::kDirectory; break;
    // Read-only means nothing for a DOS directory; keeping it off leaves
    // the directories this user cannot write (/usr) plain directories.
    case HostKind::kFile: attributes = dosAttribute::kArchive | (info.writable ? 0 : dosAttribute::kReadOnly); break;
    // Devices, pipes and sockets: system entries, out of ordinary listings.
    case HostKind::kOther: attributes = dosAttribute::kSystem; break;
  }
  // The name is empty for a drive's root, so its first character is read only after the test.
  if (!hostName.empty() && hostName[0] == '.') attributes |= dosAttribute::kHidden;
  return attributes;
}

DosFileSystem::DosFileSystem() : DosFileSystem(ParseDriveMap(kDefaultDrives).Value()) {}

// Resolves the root of each mapped drive and makes current the drive that holds the process's
// working directory. Where several roots hold it, the longest wins: with C=/home and D=/home/ann,
// starting in /home/ann/x gives drive D in directory x.
DosFileSystem::DosFileSystem(DriveMap drives, std::unique_ptr<HostFiles> host)
    : drives_(std::move(drives)), host_(std::move(host)) {
  const DosResult<std::string> cwd = host_->CurrentDirectory();
  size_t bestLength = 0;
  bool found = false;
  currentDrive_ = '\0';
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::optional<std::string> root = drives_.Root(letter);
    if (!root) continue;
    // The first mapped letter stands in when no root holds the working directory or when that
    // directory is unknown.
    if (currentDrive_ == '\0') currentDrive_ = letter;
    Drive& drive = table_[DriveIndex(letter)];
    const DosResult<std::string> resolved = host_->ResolveDirectory(*root);
    // A root that cannot be resolved is kept as mapped. The drive then exists, and the failure
    // shows when it is used.
    drive.root = resolved ? resolved.Value() : *root;
    // The comparison is strict, so of two drives with the same root the earlier letter is chosen.
    if (cwd && Holds(drive.root, cwd.Value()) && (!found || drive.root.size() > bestLength)) {
      found = true;
      bestLength = drive.root.size();
      currentDrive_ = letter;
    }
  }
  if (found) {
    Drive& drive = table_[DriveIndex(currentDrive_)];
    // Only the chosen drive starts below its root; the others start at theirs.
    drive.current = NamesBelow(drive.root, cwd.Value());
  }
  if (currentDrive_ == '\0') currentDrive_ = 'C';  // an empty map: every drive is invalid
}

Result<DosFileSystem, Problem> DosFileSystem::FromEnvironment() {
  auto map = DriveMapFromEnvironment();
  if (!map) return map.Error();
  DosFileSystem files(std::move(map).Value());
  // The constructor accepts roots that do not exist. This check turns them into a message before
  // the file system is handed out.
  if (auto problem = files.CheckDrives()) return *problem;
  return files;
}

// Reports the first bad drive in letter order, or nothing when every mapped root is an existing
// directory.
std::optional<Problem> DosFileSystem::CheckDrives() {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::optional<std::string> root = drives_.Root(letter);
    if (!root) continue;
    // Looks at the root as it was mapped, not at the resolved one in the table, so the message
    // shows the text of the setting.
    const auto info = host_->Inspect(*root);
    if (info && info->kind == HostKind::kDirectory) continue;
    std::string message = std::string(kDrivesVariable) + ": drive " + letter + ": is mapped to \"" + *root + "\", " +
                          (info ? "which is not a directory" : "which does not exist");
    // "C=/a:D=/b" or "C=/a D=/b": one entry to the parser, two to the user.
    for (size_t at = 1; at + 2 < root->size(); ++at) {
      // In "/a:D=/b" the test succeeds at index 3: a colon before it, the letter D on it and an
      // equals sign behind it. The loop's bounds keep both neighbours inside the text.
      const char before = (*root)[at - 1];
      const bool separator = before == ':' || before == ' ' || before == '\t' || before == ',';
      // The cast is needed because isalpha is undefined for negative char values.
      if (separator && std::isalpha(static_cast<unsigned char>((*root)[at])) && (*root)[at + 1] == '=') {
        message += "; separate the entries with \";\", as in C=/home/ann;D=/mnt/data";
        break;
      }
    }
    return Problem{message};
  }
  return std::nullopt;
}

// Takes either case and gives null for a letter that is not mapped. After a successful Translate
// the result can be used without a test, since Translate has refused unmapped drives.
DosFileSystem::Drive* DosFileSystem::DriveOf(char letter) {
  letter = UpperLetter(letter);
  if (letter < 'A' || letter > 'Z' || !drives_.Mapped(letter)) return nullptr;
  return &table_[DriveIndex(letter)];
}

DosResult<char> DosFileSystem::DriveLetter(int driveNumber) const {
  if (driveNumber < 0 || driveNumber > 26) return DosError::kInvalidDrive;
  // 0 is the current drive, 1 is A and 26 is Z, so 3 gives C.
  const char letter = driveNumber == 0 ? currentDrive_ : static_cast<char>('A' + driveNumber - 1);
  // The current drive is tested too, because with an empty map it is C without being mapped.
  if (!drives_.Mapped(letter)) return DosError::kInvalidDrive;
  return letter;
}

// Joins the root and the first count names. Passing i as the count gives the directory that
// contains names[i]; passing the full size gives the entry itself.
std::string DosFileSystem::HostPath(const Drive& drive, const std::vector<std::string>& names, size_t count) const {
  std::string path = drive.root;
  for (size_t i = 0; i < count && i < names.size(); ++i) {
    // The root "/" brings its own slash and must not get a second one.
    if (path.back() != '/') path += '/';
    path += names[i];
  }
  return path;
}

// Finds the host name that a DOS name stands for in one directory. An error means the directory
// could not be listed; a success with an empty optional means that no name fits. The cheap direct
// probe comes first, and the listing is read only if that fails.
DosResult<std::optional<std::string>> DosFileSystem::LookUp(const std::string& hostDirectory,
                                                           const std::string& name) {
  const std::string prefix = hostDirectory.back() == '/' ? hostDirectory : hostDirectory + "/";
  const std::string upper = UpperAscii(name);
  // Found without a listing: an upper-case 8.3 host name is always its own
  // DOS name, and a name that is no 8.3 name is nobody's DOS name.
  const bool shortName = IsShortNameIgnoringCase(name);
  // An 8.3 name is probed in capitals: for "readme.txt" the host's README.TXT is tried first, as
  // it has the first claim on that DOS name.
  const std::string& direct = shortName ? upper : name;
  if (host_->Inspect(prefix + direct)) return std::optional<std::string>(direct);
  const auto listed = host_->ListNames(hostDirectory);
  if (!listed) return listed.Error();
  const std::vector<std::string>& hostNames = listed.Value();
  // Aliases depend on every name in the directory, so the DOS names of the whole listing are
  // worked out. This finds a host file "readme.txt" for README.TXT and a long name by its alias.
  const std::vector<std::string> dosNames = DosNamesOf(hostNames);
  for (size_t i = 0; i < hostNames.size(); ++i)
    if (dosNames[i] == upper) return std::optional<std::string>(hostNames[i]);
  if (shortName && std::find(hostNames.begin(), hostNames.end(), name) != hostNames.end())
    return std::optional<std::string>(name);
  // Last comes a comparison that ignores case, for a long host name typed in other capitals. The
  // loop goes on after a match to learn whether it is the only one.
  std::optional<std::string> match;
  for (const std::string& hostName : hostNames) {
    if (UpperAscii(hostName) != upper) continue;
    if (match) return std::optional<std::string>();  // more than one: none is "the" name
    match = hostName;
  }
  return match;
}

DosResult<DosFileSystem::Translation> DosFileSystem::Translate(const DosPath& path, PathUse use) {
  Translation result;
  result.drive = path.drive == '\0' ? currentDrive_ : path.drive;
  Drive* drive = DriveOf(result.drive);
  if (drive == nullptr) return DosError::kInvalidDrive;
  if (!path.absolute) result.names = drive->current;

  // The names that must be directories on the way, then the last one.
  for (size_t i = 0; i < path.names.size(); ++i) {
    std::string name = path.names[i];
    const bool last = i + 1 == path.names.size();
    if (name == ".") continue;
    if (name == "..") {
      if (!result.names.empty()) result.names.pop_back();
      continue;
    }
    if (OnlyPoints(name)) return DosError::kPathNotFound;
    // "NAME." is NAME, as in DOS.
    if (name.back() == '.' && name.find('.') == name.size() - 1) name.pop_back();
    const std::string directory = HostPath(*drive, result.names, result.names.size());
    const auto match = LookUp(directory, name);
    if (!match) return match.Error() == DosError::kFileNotFound ? DosError::kPathNotFound : match.Error();
    if (!match.Value()) {
      if (!last || use == PathUse::kDirectory) return DosError::kPathNotFound;
      if (use == PathUse::kExisting) return DosError::kFileNotFound;
      if (!IsShortNameIgnoringCase(name)) return DosError::kPathNotFound;
      result.names.push_back(UpperAscii(name));
      result.exists = false;
      return result;
    }
    result.names.push_back(*match.Value());
    if (!last) {
      const auto info = host_->Inspect(HostPath(*drive, result.names, result.names.size()));
      if (!info || info->kind != HostKind::kDirectory) return DosError::kPathNotFound;
    }
  }
  // The end of the path: the drive's root, ".", "..", or the last name found.
  const auto info = host_->Inspect(HostPath(*drive, result.names, result.names.size()));
  if (!info) {
    // Listed but gone, or a link that leads nowhere: never created through.
    if (use == PathUse::kName) {
      result.exists = false;
      return result;
    }
    if (use == PathUse::kExisting) return DosError::kFileNotFound;
    if (use == PathUse::kDirectory) return DosError::kPathNotFound;
    return DosError::kAccessDenied;
  }
  result.exists = true;
  result.info = info.Value();
  if (use == PathUse::kDirectory && result.info.kind != HostKind::kDirectory) return DosError::kPathNotFound;
  return result;
}

DosResult<DosFileSystem::Translation> DosFileSystem::Translate(std::string_view dosPath, PathUse use) {
  const auto parsed = ParseDosPath(dosPath);
  if (!parsed) return parsed.Error();
  return Translate(parsed.Value(), use);
}

DosResult<std::string> DosFileSystem::HostPathOf(std::string_view dosPath, PathUse use) {
  const auto translated = Translate(dosPath, use);
  if (!translated) return translated.Error();
  // The drive pointer cannot be null here, as the translation has succeeded.
  return HostPath(*DriveOf(translated->drive), translated->names, translated->names.size());
}

DosResult<std::string> DosFileSystem::DosNameIn(const std::string& hostDirectory, const std::string& hostName) {
  // An upper-case 8.3 name always keeps itself; only others need the directory.
  if (IsShortName(hostName)) return hostName;
  // The DOS form of any other name depends on its neighbours, so the whole directory must be read.
  const auto listed = host_->ListNames(hostDirectory);
  if (!listed) return listed.Error();
  const auto& hostNames = listed.Value();
  const auto at = std::find(hostNames.begin(), hostNames.end(), hostName);
  if (at == hostNames.end()) return DosError::kPathNotFound;
  // DosNamesOf keeps the order of its input, so the position in the listing finds the DOS name.
  return DosNamesOf(hostNames)[static_cast<size_t>(at - hostNames.begin())];
}

// Each name is converted within its parent directory, so a path with several long names reads
// several directories, and one that cannot be read fails the whole path.
DosResult<std::string> DosFileSystem::DosPathOf(char letter, const std::vector<std::string>& names) {
  const Drive* drive = DriveOf(letter);
  if (drive == nullptr) return DosError::kInvalidDrive;
  std::string path = std::string(1, UpperLetter(letter)) + ":\\";
  for (size_t i = 0; i < names.size(); ++i) {
    // The count i leaves names[i] out and so gives its parent directory.
    const auto name = DosNameIn(HostPath(*drive, names, i), names[i]);
    if (!name) return name.Error();
    if (i > 0) path += '\\';
    path += name.Value();
  }
  return path;
}

// Finds the DOS path of a host directory, or a message for the user when no drive holds it, it
// cannot be read or its path is too long. The drive with the longest matching root wins, which
// also gives the shortest list of names.
Result<std::string, Problem> DosFileSystem::DosPathOfHost(const std::string& hostDirectory) {
  const auto resolved = host_->ResolveDirectory(hostDirectory);
  // The drive roots were resolved in the constructor, so the directory is resolved too before they
  // are compared.
  const std::string path = resolved ? resolved.Value() : hostDirectory;
  char best = '\0';
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const Drive* drive = DriveOf(letter);
    if (drive != nullptr && Holds(drive->root, path) &&
        (best == '\0' || drive->root.size() > table_[DriveIndex(best)].root.size()))
      best = letter;
  }
  char freeLetter = '\0';
  // A to C are never suggested. If D to Z are all mapped, the advice stays empty and the message
  // ends without an example.
  for (char letter = 'D'; letter <= 'Z' && freeLetter == '\0'; ++letter)
    if (!drives_.Mapped(letter)) freeLetter = letter;
  const std::string advice =
      freeLetter == '\0' ? std::string()
                         : std::string(" For example, add ") + freeLetter + "=" + path + " to " + kDrivesVariable + ".";
  if (best == '\0')
    return Problem{"The directory " + path + " is on no mapped drive. Map a drive letter to it in " +
                   kDrivesVariable + "." + advice};
  const auto dosPath = DosPathOf(best, NamesBelow(table_[DriveIndex(best)].root, path));
  if (!dosPath)
    return Problem{"The directory " + path + " cannot be read (DOS error " +
                   std::to_string(static_cast<int>(dosPath.Error())) + ")."};
  // The length counts the finished DOS path, with aliases in place of long names, not the host
  // path.
  if (dosPath->size() > kDosDirectoryCapacity)
    return Problem{"The directory " + path + " is " + dosPath.Value() + " as a DOS path, " +
                   std::to_string(dosPath->size()) + " characters, more than the " +
                   std::to_string(kDosDirectoryCapacity) +
                   " that are kept. Map a drive letter to it or to a directory nearer to it in " +
                   kDrivesVariable + "." + advice};
  return dosPath.Value();
}

// Gives 1 for every mapped drive; the number is used only to refuse a drive that is not valid.
DosResult<uint8_t> DosFileSystem::DriveRemovable(int driveNumber) const {
  const auto letter = DriveLetter(driveNumber);
  if (!letter) return letter.Error();
  return uint8_t{1};
}

DosResult<DosDiskSpace> DosFileSystem::DiskSpace(int driveNumber) {
  const auto letter = DriveLetter(driveNumber);
  if (!letter) return letter.Error();
  // DriveLetter has returned a mapped letter, so DriveOf cannot give null here.
  const auto space = host_->DiskSpace(DriveOf(letter.Value())->root);
  if (!space) return space.Error();
  return DosDiskSpace{space->totalBytes, space->freeBytes};
}

// Changes which drive is used when a path names none. The directories remembered for the drives
// stay as they are.
DosStatus DosFileSystem::SetCurrentDrive(char letter) {
  if (DriveOf(letter) == nullptr) return DosError::kInvalidDrive;
  currentDrive_ = UpperLetter(letter);
  return DosOk();
}

DosResult<std::string> DosFileSystem::CurrentDirectory(char drive) {
  // A zero character asks for the current drive.
  const char letter = drive == '\0' ? currentDrive_ : UpperLetter(drive);
  const Drive* entry = DriveOf(letter);
  if (entry == nullptr) return DosError::kInvalidDrive;
  // The DOS names are worked out anew from the stored host names, so this can fail if a directory
  // on the way can no longer be read.
  return DosPathOf(letter, entry->current);
}

// Changes the directory of the drive in the path but not the current drive: with C current, "D:\X"
// moves D and leaves C current.
DosStatus DosFileSystem::SetCurrentDirectory(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kDirectory);
  if (!translated) return translated.Error();
  DriveOf(translated->drive)->current = translated->names;
  return DosOk();
}

DosStatus DosFileSystem::ChangeDirectory(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kDirectory);
  if (!translated) return translated.Error();
  DriveOf(translated->drive)->current = translated->names;
  // The difference from SetCurrentDirectory: the path's drive becomes current as well. Both
  // changes come after the translation, so a failed call changes nothing.
  currentDrive_ = translated->drive;
  return DosOk();
}

DosStatus DosFileSystem::MakeDirectory(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kCreate);
  if (!translated) return translated.Error();
  // An existing entry of any kind blocks the new directory. The directories above it must exist,
  // since Translate lets only the last name be missing.
  if (translated->exists) return DosError::kAccessDenied;
  return host_->MakeDirectory(HostPath(*DriveOf(translated->drive), translated->names, translated->names.size()));
}

DosStatus DosFileSystem::RemoveDirectory(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kDirectory);
  if (!translated) return translated.Error();
  if (translated->names.empty()) return DosError::kAccessDenied;  // a drive's root
  const Drive& drive = *DriveOf(translated->drive);
  const std::vector<std::string>& names = translated->names;
  // A directory some drive stands in (or below) cannot go, as in DOS.
  for (const Drive& other : table_) {
    // Letters that are not mapped have an empty root and stand nowhere.
    if (other.root.empty()) continue;
    const std::string current = HostPath(other, other.current, other.current.size());
    // Host paths are compared, so overlapping drives are noticed: with C=/home and D=/home/ann,
    // C's directory ann cannot be removed while D is mapped there.
    if (Holds(HostPath(drive, names, names.size()), current)) return DosError::kCurrentDirectory;
  }
  return host_->RemoveDirectory(HostPath(drive, names, names.size()));
}

DosResult<DosFile> DosFileSystem::Create(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kCreate);
  if (!translated) return translated.Error();
  // Opening will truncate, so an existing entry must be an ordinary, writable file before the host
  // is asked.
  if (translated->exists && (translated->info.kind != HostKind::kFile || !translated->info.writable))
    return DosError::kAccessDenied;
  auto stream = host_->Open(HostPath(*DriveOf(translated->drive), translated->names, translated->names.size()),
                            HostAccess::kReadWrite, HostCreation::kTruncate);
  if (!stream) return stream.Error();
  return DosFile(std::move(stream).Value(), DosAccess::kReadWrite);
}

std::string_view TemporaryBlocked::Words() const noexcept {
  switch (inTheWay) {
    case HostNameKind::kLink: return "a link";
    case HostNameKind::kDirectory: return "a directory";
    case HostNameKind::kOtherUsersFile: return "another user's file";
    case HostNameKind::kSpecial: return "a device or pipe";
    case HostNameKind::kNone:
    case HostNameKind::kOwnFile: break;
  }
  return {};
}

Result<DosFile, TemporaryBlocked> DosFileSystem::CreateTemporary(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kName);
  if (!translated) return TemporaryBlocked{translated.Error()};
  const std::string hostPath = HostPath(*DriveOf(translated->drive), translated->names, translated->names.size());
  const auto kind = host_->InspectName(hostPath);
  if (!kind) return TemporaryBlocked{kind.Error()};
  if (kind.Value() == HostNameKind::kOwnFile) {
    if (auto removed = host_->RemoveFile(hostPath); !removed) return TemporaryBlocked{removed.Error()};
  } else if (kind.Value() != HostNameKind::kNone) {
    return TemporaryBlocked{DosError::kAccessDenied, kind.Value()};
  }
  // Exclusive: whatever appears in between is neither followed nor emptied.
  auto stream = host_->Open(hostPath, HostAccess::kReadWrite, HostCreation::kNew);
  if (!stream) return TemporaryBlocked{stream.Error()};
  return DosFile(std::move(stream).Value(), DosAccess::kReadWrite);
}

DosResult<DosFile> DosFileSystem::Open(std::string_view dosPath, DosAccess access) {
  const auto translated = Translate(dosPath, PathUse::kExisting);
  if (!translated) return translated.Error();
  if (translated->info.kind != HostKind::kFile) return DosError::kAccessDenied;
  // Both write-only and read-write need a writable file; reading does not.
  if (access != DosAccess::kRead && !translated->info.writable) return DosError::kAccessDenied;
  const HostAccess hostAccess = access == DosAccess::kRead    ? HostAccess::kRead
                                : access == DosAccess::kWrite ? HostAccess::kWrite
                                                              : HostAccess::kReadWrite;
  auto stream = host_->Open(HostPath(*DriveOf(translated->drive), translated->names, translated->names.size()),
                            hostAccess, HostCreation::kExisting);
  if (!stream) return stream.Error();
  // The access goes along with the stream, because DosFile checks it on every read and write.
  return DosFile(std::move(stream).Value(), access);
}

DosStatus DosFileSystem::Rename(std::string_view fromPath, std::string_view toPath) {
  const auto from = Translate(fromPath, PathUse::kExisting);
  if (!from) return from.Error();
  // Allows the target name to be missing, while its directory must exist.
  const auto to = Translate(toPath, PathUse::kCreate);
  if (!to) return to.Error();
  if (from->drive != to->drive) return DosError::kNotSameDevice;
  // This also refuses a change of case alone: for a host file "readme.txt" the new name README.TXT
  // translates to the same file, so it exists.
  if (to->exists) return DosError::kAccessDenied;
  const Drive& drive = *DriveOf(from->drive);
  return host_->Rename(HostPath(drive, from->names, from->names.size()), HostPath(drive, to->names, to->names.size()));
}

// Like Rename, but the target may exist if it is a writable file, and the source must be a file
// where Rename also takes directories.
DosStatus DosFileSystem::Replace(std::string_view fromPath, std::string_view toPath) {
  const auto from = Translate(fromPath, PathUse::kExisting);
  if (!from) return from.Error();
  const auto to = Translate(toPath, PathUse::kCreate);
  if (!to) return to.Error();
  if (from->drive != to->drive) return DosError::kNotSameDevice;
  if (from->info.kind != HostKind::kFile) return DosError::kAccessDenied;
  // Looks at the target's info only when it exists; for a new name that field was never filled in.
  if (to->exists && (to->info.kind != HostKind::kFile || !to->info.writable)) return DosError::kAccessDenied;
  const Drive& drive = *DriveOf(from->drive);
  return host_->Replace(HostPath(drive, from->names, from->names.size()), HostPath(drive, to->names, to->names.size()));
}

DosResult<HostNameKind> DosFileSystem::NameKind(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kName);
  if (!translated) return translated.Error();
  return host_->InspectName(HostPath(*DriveOf(translated->drive), translated->names, translated->names.size()));
}

DosStatus DosFileSystem::ReplaceThroughLink(std::string_view fromPath, std::string_view toPath) {
  const auto to = Translate(toPath, PathUse::kName);
  if (!to) return to.Error();
  const std::string hostTo = HostPath(*DriveOf(to->drive), to->names, to->names.size());
  const auto kind = host_->InspectName(hostTo);
  if (!kind) return kind.Error();
  if (kind.Value() != HostNameKind::kLink) return Replace(fromPath, toPath);
  const auto from = Translate(fromPath, PathUse::kExisting);
  if (!from) return from.Error();
  if (from->info.kind != HostKind::kFile) return DosError::kAccessDenied;
  const auto target = host_->ResolveDirectory(hostTo);  // the file the link leads to
  if (!target) return target.Error();
  const auto info = host_->Inspect(target.Value());
  if (!info) return info.Error();
  if (info->kind != HostKind::kFile || !info->writable) return DosError::kAccessDenied;
  return host_->Replace(HostPath(*DriveOf(from->drive), from->names, from->names.size()), target.Value());
}

// Gives an existing file a second name on the same drive. Unlike Replace, it refuses a target that
// exists.
DosStatus DosFileSystem::Link(std::string_view fromPath, std::string_view toPath) {
  const auto from = Translate(fromPath, PathUse::kExisting);
  if (!from) return from.Error();
  const auto to = Translate(toPath, PathUse::kCreate);
  if (!to) return to.Error();
  if (from->drive != to->drive) return DosError::kNotSameDevice;
  if (from->info.kind != HostKind::kFile || to->exists) return DosError::kAccessDenied;
  const Drive& drive = *DriveOf(from->drive);
  return host_->Link(HostPath(drive, from->names, from->names.size()), HostPath(drive, to->names, to->names.size()));
}

DosStatus DosFileSystem::Delete(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kExisting);
  if (!translated) return translated.Error();
  // Directories have to go through RemoveDirectory, which checks where the drives stand.
  if (translated->info.kind == HostKind::kDirectory || !translated->info.writable) return DosError::kAccessDenied;
  return host_->RemoveFile(HostPath(*DriveOf(translated->drive), translated->names, translated->names.size()));
}

DosResult<uint8_t> DosFileSystem::Attributes(std::string_view dosPath) {
  const auto translated = Translate(dosPath, PathUse::kExisting);
  if (!translated) return translated.Error();
  // A drive's root has no name, and the empty string keeps it from being marked hidden.
  const std::string hostName = translated->names.empty() ? std::string() : translated->names.back();
  return DosAttributesOf(hostName, translated->info);
}

DosFoundFile DosFileSystem::Found(std::string name, const std::string& hostName, const HostEntryInfo& info) const {
  DosFoundFile found;
  found.name = std::move(name);
  found.attributes = DosAttributesOf(hostName, info);
  // DOS sizes have 32 bits, so a file of 5 GB is shown with 4294967295 bytes instead of the
  // remainder.
  found.size = static_cast<uint32_t>(std::min<uint64_t>(info.size, std::numeric_limits<uint32_t>::max()));
  // The host may report a size for a directory; DOS shows 0.
  if (info.kind == HostKind::kDirectory) found.size = 0;
  found.modified = DosTime(info.modified);
  return found;
}

// Collects all matches at once and stores them in search; FindNext then only hands them out. Files
// created or deleted after this call do not change a running search.
DosStatus DosFileSystem::FindFirst(std::string_view pattern, uint8_t attributes, DosSearch& search) {
  // Clears old results first, so FindNext after a failed search finds nothing left over.
  search = DosSearch{};
  auto parsed = ParseDosPath(pattern, Wildcards::kInLastName);
  if (!parsed) return parsed.Error();
  DosPath directoryPath = parsed.Value();
  // A path without names, such as a bare root, lists everything in it. Otherwise the last name is
  // the pattern and the rest is the directory.
  std::string wanted = directoryPath.names.empty() ? std::string("*.*") : directoryPath.names.back();
  if (!directoryPath.names.empty()) directoryPath.names.pop_back();
  const auto directory = Translate(directoryPath, PathUse::kDirectory);
  if (!directory) return directory.Error();
  const Drive& drive = *DriveOf(directory->drive);
  const std::string hostDirectory = HostPath(drive, directory->names, directory->names.size());

  // Of hidden, system and directory, the bits the caller did not ask for. Asking for directories
  // therefore adds them to the ordinary files; read-only and archive never exclude an entry.
  const uint8_t excluded =
      static_cast<uint8_t>((dosAttribute::kHidden | dosAttribute::kSystem | dosAttribute::kDirectory) & ~attributes);
  std::vector<DosFoundFile> found;
  const auto keep = [&](DosFoundFile entry) {
    if ((entry.attributes & excluded) == 0) found.push_back(std::move(entry));
  };

  // "." and ".." are kept out of this branch because LookUp searches for entries by name; the
  // listing branch supplies them itself.
  if (!HasWildcards(wanted) && wanted != "." && wanted != "..") {
    // One name: translated like any path, so exact, alias and case all find it.
    const auto match = LookUp(hostDirectory, wanted);
    if (!match) return match.Error();
    if (match.Value()) {
      const std::string hostPath = hostDirectory + (hostDirectory.back() == '/' ? "" : "/") + *match.Value();
      const auto info = host_->Inspect(hostPath);
      const auto name = DosNameIn(hostDirectory, *match.Value());
      // An entry that vanished after the lookup is left out and does not end the search with an
      // error of its own.
      if (info && name) keep(Found(name.Value(), *match.Value(), info.Value()));
    }
  } else {
    const auto listed = host_->ListNames(hostDirectory);
    if (!listed) return listed.Error();
    const std::vector<std::string>& hostNames = listed.Value();
    const std::vector<std::string> dosNames = DosNamesOf(hostNames);
    // A drive's root has no "." and "..", as in DOS.
    if (!directory->names.empty()) {
      for (std::string point : {".", ".."}) {
        if (!MatchesDosPattern(wanted, point)) continue;
        DosFoundFile entry = Found(point, point, directory->info);
        // Both take the info of the directory searched. Found would mark them hidden for their
        // leading point, so the attributes are set again before keep filters them.
        entry.attributes = dosAttribute::kDirectory;
        keep(std::move(entry));
      }
    }
    // The entries that match, looked at together on the directory.
    std::vector<size_t> matching;
    std::vector<std::string> matchingNames;
    for (size_t i = 0; i < hostNames.size(); ++i) {
      if (!MatchesDosPattern(wanted, dosNames[i])) continue;
      // The index is kept beside the name, because the DOS name and the host name are both needed
      // again once the infos arrive.
      matching.push_back(i);
      matchingNames.push_back(hostNames[i]);
    }
    const auto infos = host_->InspectListed(hostDirectory, matchingNames);
    std::vector<DosFoundFile> named;
    for (size_t k = 0; k < matching.size(); ++k) {
      const size_t i = matching[k];
      // The infos correspond to matchingNames by position; an entry without info is left out.
      if (k < infos.size() && infos[k]) named.push_back(Found(dosNames[i], hostNames[i], *infos[k]));
    }
    // Sorting by DOS name makes the result independent of the host's order. "." and ".." were kept
    // earlier and so stay in front.
    std::sort(named.begin(), named.end(), [](const DosFoundFile& a, const DosFoundFile& b) { return a.name < b.name; });
    for (DosFoundFile& entry : named) keep(std::move(entry));
  }
  if (found.empty()) return DosError::kFileNotFound;
  // The first entry is copied before the list is moved away. It counts as delivered, so next_
  // starts at 1.
  search.found = found.front();
  search.rest_ = std::move(found);
  search.next_ = 1;
  return DosOk();
}

DosStatus DosFileSystem::FindNext(DosSearch& search) {
  // Also the answer for a search that found nothing, since its list is empty.
  if (search.next_ >= search.rest_.size()) return DosError::kNoMoreFiles;
  search.found = search.rest_[search.next_++];
  return DosOk();
}

}  // namespace platform

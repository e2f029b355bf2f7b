// The real file system through the Windows API: wide-character calls on
// \\?\ paths, so long paths work; the system's case-insensitive matching of
// names is left to it.
#include "../hostFiles.h"

#include <algorithm>
#include <cerrno>

#include "../dosName.h"
#include "../hostPathForm.h"
#include "winText.h"

// The interface's own name, not the macro for the system's call.
#undef RemoveDirectory

namespace platform {
namespace {

DosError LastError() { return DosErrorFromWindows(::GetLastError()); }

// The names Windows keeps for its devices, with any extension: a data file
// cannot have one of them.
bool ReservedOnWindows(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string upper = UpperAscii(name);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
         upper[3] <= '9';
}

std::time_t UnixTime(const FILETIME& time) {
  const uint64_t ticks = uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  constexpr uint64_t kTicksPerSecond = 10000000;
  constexpr uint64_t kEpochDifference = 11644473600ULL;  // 1601 to 1970, in seconds
  return static_cast<std::time_t>(ticks / kTicksPerSecond - kEpochDifference);
}

HostEntryInfo InfoOf(DWORD attributes, DWORD sizeHigh, DWORD sizeLow, const FILETIME& written) {
  HostEntryInfo info;
  info.kind = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? HostKind::kDirectory
              : (attributes & FILE_ATTRIBUTE_DEVICE) != 0  ? HostKind::kOther
                                                           : HostKind::kFile;
  info.size = uint64_t{sizeHigh} << 32 | sizeLow;
  info.modified = UnixTime(written);
  info.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
  return info;
}

class WindowsStream final : public HostStream {
 public:
  explicit WindowsStream(UniqueHandle file) : file_(std::move(file)) {}

  DosResult<size_t> Read(std::span<uint8_t> destination) override {
    if (!file_) return DosError::kInvalidHandle;
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<size_t>(destination.size(), 1u << 30));
    if (!::ReadFile(file_.Get(), destination.data(), want, &got, nullptr)) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return size_t{0};
      return DosErrorFromWindows(error);
    }
    return size_t{got};
  }

  DosStatus Write(std::span<const uint8_t> source) override {
    if (!file_) return DosError::kInvalidHandle;
    while (!source.empty()) {
      DWORD put = 0;
      const DWORD want = static_cast<DWORD>(std::min<size_t>(source.size(), 1u << 30));
      if (!::WriteFile(file_.Get(), source.data(), want, &put, nullptr)) return LastError();
      if (put == 0) return DosError::kDiskFull;
      source = source.subspan(put);
    }
    return DosOk();
  }

  DosResult<uint64_t> Seek(int64_t offset, SeekOrigin origin) override {
    if (!file_) return DosError::kInvalidHandle;
    const DWORD method = origin == SeekOrigin::kStart ? FILE_BEGIN : origin == SeekOrigin::kCurrent ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!::SetFilePointerEx(file_.Get(), distance, &position, method)) {
      const DWORD error = ::GetLastError();
      return error == ERROR_NEGATIVE_SEEK ? DosError::kInvalidFunction : DosErrorFromWindows(error);
    }
    return static_cast<uint64_t>(position.QuadPart);
  }

  DosStatus Commit() override {
    if (!file_) return DosError::kInvalidHandle;
    // Consoles and pipes cannot be flushed and need not be.
    if (::GetFileType(file_.Get()) != FILE_TYPE_DISK) return DosOk();
    if (!::FlushFileBuffers(file_.Get())) return LastError();
    return DosOk();
  }

  DosStatus Close() override {
    if (!file_) return DosError::kInvalidHandle;
    if (!file_.Reset()) return LastError();
    return DosOk();
  }

 private:
  UniqueHandle file_;
};

class WindowsHostFiles final : public HostFiles {
 public:
  DosResult<HostEntryInfo> Inspect(const std::string& path) override {
    if (ReservedOnWindows(path)) return DosError::kFileNotFound;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(SystemPath(path).c_str(), GetFileExInfoStandard, &data)) return LastError();
    return InfoOf(data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow, data.ftLastWriteTime);
  }

  DosResult<std::vector<std::string>> ListNames(const std::string& directory) override {
    const std::string pattern = directory + (directory.ends_with('/') ? "*" : "/*");
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileExW(SystemPath(pattern).c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                       nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      if (error == ERROR_FILE_NOT_FOUND) return std::vector<std::string>{};  // an empty root
      return error == ERROR_DIRECTORY ? DosError::kPathNotFound : DosErrorFromWindows(error);
    }
    std::vector<std::string> names;
    do {
      const std::wstring_view name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(Utf8(name));
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) return DosErrorFromWindows(error);
    return names;
  }

  DosResult<std::unique_ptr<HostStream>> Open(const std::string& path, HostAccess access,
                                              HostCreation creation) override {
    if (ReservedOnWindows(path)) return DosError::kAccessDenied;
    const DWORD desired = access == HostAccess::kRead    ? GENERIC_READ
                          : access == HostAccess::kWrite ? GENERIC_WRITE
                                                         : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = creation == HostCreation::kExisting ? OPEN_EXISTING
                              : creation == HostCreation::kNew    ? CREATE_NEW
                                                                  : CREATE_ALWAYS;
    // Others may read, write and rename a file we have open, as on POSIX.
    UniqueHandle file(::CreateFileW(SystemPath(path).c_str(), desired,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
      const DWORD error = ::GetLastError();
      if (creation == HostCreation::kNew && (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS))
        return DosError::kFileExists;
      return DosErrorFromWindows(error);
    }
    // A directory opens (for its attributes) but is not a file to read.
    if (BY_HANDLE_FILE_INFORMATION info{}; ::GetFileInformationByHandle(file.Get(), &info) &&
                                           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return DosError::kAccessDenied;
    }
    return std::unique_ptr<HostStream>(std::make_unique<WindowsStream>(std::move(file)));
  }

  DosStatus Rename(const std::string& from, const std::string& to) override {
    if (ReservedOnWindows(to)) return DosError::kAccessDenied;
    if (!::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), 0)) return LastError();
    return DosOk();
  }

  DosStatus Replace(const std::string& from, const std::string& to) override {
    if (ReservedOnWindows(to)) return DosError::kAccessDenied;
    const std::wstring target = SystemPath(to);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      return DosError::kAccessDenied;
    // In one step on the volume, and on the disk before the call returns.
    if (!::MoveFileExW(SystemPath(from).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return LastError();
    return DosOk();
  }

  DosStatus Link(const std::string& from, const std::string& to) override {
    if (ReservedOnWindows(to)) return DosError::kAccessDenied;
    if (!::CreateHardLinkW(SystemPath(to).c_str(), SystemPath(from).c_str(), nullptr)) return LastError();
    return DosOk();
  }

  DosStatus RemoveFile(const std::string& path) override {
    if (!::DeleteFileW(SystemPath(path).c_str())) return LastError();
    return DosOk();
  }

  DosStatus MakeDirectory(const std::string& path) override {
    if (ReservedOnWindows(path)) return DosError::kAccessDenied;
    if (!::CreateDirectoryW(SystemPath(path).c_str(), nullptr)) return LastError();
    return DosOk();
  }

  DosStatus RemoveDirectory(const std::string& path) override {
    if (!::RemoveDirectoryW(SystemPath(path).c_str())) return LastError();
    return DosOk();
  }

  DosResult<HostDiskSpace> DiskSpace(const std::string& path) override {
    ULARGE_INTEGER available{}, total{}, free{};
    std::wstring directory = SystemPath(path);
    if (!directory.ends_with(L'\\')) directory += L'\\';
    if (!::GetDiskFreeSpaceExW(directory.c_str(), &available, &total, &free)) return LastError();
    return HostDiskSpace{total.QuadPart, available.QuadPart};
  }

  DosResult<std::string> CurrentDirectory() override {
    const DWORD n = ::GetCurrentDirectoryW(0, nullptr);
    std::wstring buffer(n, L'\0');
    const DWORD got = ::GetCurrentDirectoryW(n, buffer.data());
    if (got == 0 || got >= n) return LastError();
    buffer.resize(got);
    return HostPathFromNative(Utf8(buffer));
  }

  DosResult<std::string> ResolveDirectory(const std::string& path) override {
    UniqueHandle directory(::CreateFileW(SystemPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!directory) {
      const DWORD error = ::GetLastError();
      return error == ERROR_FILE_NOT_FOUND ? DosError::kPathNotFound : DosErrorFromWindows(error);
    }
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD n = ::GetFinalPathNameByHandleW(directory.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (n >= buffer.size()) {
      buffer.resize(n + 1);
      n = ::GetFinalPathNameByHandleW(directory.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    }
    if (n == 0) return LastError();
    buffer.resize(n);
    std::string resolved = HostPathFromNative(Utf8(buffer));
    if (resolved.size() > 1 && resolved.ends_with('/')) resolved.pop_back();
    return resolved;
  }
};

}  // namespace

std::unique_ptr<HostFiles> NativeHostFiles() { return std::make_unique<WindowsHostFiles>(); }

// The C run time reports no errno value beyond the common ones.
DosError HostOnlyDosError(int /*error*/) noexcept { return DosError::kGeneralFailure; }

}  // namespace platform

#include "winText.h"

#include "../hostPathForm.h"

namespace platform {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::wstring SystemPath(std::string_view hostPath) {
  const std::wstring native = Wide(NativePathFromHost(hostPath));
  // Only a full drive path may take the prefix, which turns off the
  // system's own parsing of "." and "/".
  const bool drivePath = native.size() >= 3 && native[1] == L':' && native[2] == L'\\';
  return drivePath ? L"\\\\?\\" + native : native;
}

DosError DosErrorFromWindows(DWORD error) noexcept {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return DosError::kFileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY: return DosError::kPathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES: return DosError::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
    case ERROR_CURRENT_DIRECTORY:
    case ERROR_USER_MAPPED_FILE: return DosError::kAccessDenied;
    case ERROR_WRITE_PROTECT: return DosError::kWriteProtected;
    case ERROR_INVALID_HANDLE: return DosError::kInvalidHandle;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return DosError::kInsufficientMemory;
    case ERROR_INVALID_DRIVE: return DosError::kInvalidDrive;
    case ERROR_NOT_SAME_DEVICE: return DosError::kNotSameDevice;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return DosError::kDiskFull;
    case ERROR_WRITE_FAULT: return DosError::kWriteFault;
    case ERROR_READ_FAULT: return DosError::kReadFault;
    default: return DosError::kGeneralFailure;
  }
}

std::string WindowsErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = n > 0 && text != nullptr ? std::wstring(text, n) : L"error " + std::to_wstring(error);
  if (text != nullptr) ::LocalFree(text);
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.')) words.pop_back();
  return Utf8(words);
}

}  // namespace platform

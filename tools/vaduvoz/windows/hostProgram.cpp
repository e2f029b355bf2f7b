#include "vaduvoz/hostProgram.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>

#include "platform/windows/winText.h"

namespace vaduvoz {

using platform::DosError;

bool IsRegularFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(platform::Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// Windows has no execute bit: a file that is there may be started.
bool IsExecutableFile(const std::string& path) { return IsRegularFile(path); }

std::string SelfExecutable() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return platform::Utf8(std::wstring_view(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

char SearchPathSeparator() noexcept { return ';'; }

std::string_view InputSystemFileName() noexcept { return "zerudaro.exe"; }

DosError StartError(int error) noexcept {
  switch (error) {
    case ENOENT: return DosError::kFileNotFound;
    case ENOTDIR: return DosError::kPathNotFound;
    case EACCES: return DosError::kAccessDenied;
    case ENOMEM: return DosError::kInsufficientMemory;
    default: return DosError::kFileNotFound;
  }
}

// A console program ended by Ctrl-C or Ctrl-Break ends with this status.
void EndAsSignalled(int /*signalNumber*/) { std::_Exit(static_cast<int>(0xC000013A)); }

}  // namespace vaduvoz

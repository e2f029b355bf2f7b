#include "../residentPrograms.h"

#include <algorithm>

#include "winText.h"

namespace platform {
namespace {

// The companion's block when it is present: a regular file big enough.
UniqueHandle OpenCompanion(std::string_view blockPath, DWORD access) {
  if (blockPath.empty()) return {};
  UniqueHandle file(::CreateFileW(Wide(blockPath).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!file || ::GetFileType(file.Get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.Get(), &size) ||
      size.QuadPart < static_cast<LONGLONG>(kCompanionMinimumBytes)) {
    return {};
  }
  return file;
}

}  // namespace

bool CompanionPresent(std::string_view blockPath) { return static_cast<bool>(OpenCompanion(blockPath, GENERIC_READ)); }

bool WriteCompanionDataFileName(std::string_view blockPath, std::string_view dataFileName) {
  UniqueHandle file = OpenCompanion(blockPath, GENERIC_WRITE);
  if (!file) return false;
  // The length byte and the characters, as a string assignment stores them.
  const size_t length = std::min(dataFileName.size(), kCompanionDataFileCapacity);
  std::string bytes(1, static_cast<char>(length));
  bytes.append(dataFileName.substr(0, length));
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(kCompanionDataFileOffset);
  DWORD written = 0;
  const bool wrote = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, &at) &&
                     written == bytes.size();
  return file.Reset() && wrote;
}

}  // namespace platform

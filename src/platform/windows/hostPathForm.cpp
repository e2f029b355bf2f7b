#include "../hostPathForm.h"

#include <windows.h>

#include <algorithm>

namespace platform {

std::string HostPathFromNative(std::string_view nativePath) {
  std::string path(nativePath);
  if (path.starts_with("\\\\?\\")) path.erase(0, 4);
  std::replace(path.begin(), path.end(), '\\', '/');
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (!drive) return path;
  if (path[0] >= 'a') path[0] = static_cast<char>(path[0] - 'a' + 'A');
  return "/" + path;
}

std::string NativePathFromHost(std::string_view hostPath) {
  std::string path(hostPath);
  if (path.size() >= 3 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
  std::replace(path.begin(), path.end(), '/', '\\');
  if (path.size() == 2 && path[1] == ':') path += '\\';
  return path;
}

std::string DefaultDriveSetting() {
  std::string setting;
  const DWORD drives = ::GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if ((drives & (DWORD{1} << i)) == 0) continue;
    const char letter = static_cast<char>('A' + i);
    if (!setting.empty()) setting += ';';
    setting += std::string(1, letter) + "=/" + letter + ":/";
  }
  return setting.empty() ? "C=/C:/" : setting;
}

}  // namespace platform

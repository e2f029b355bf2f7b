// On Windows a live root holds its folder's lock file open without sharing
// for as long as it runs, and the system closes the handle however the root
// ends: a lock file that can be deleted belongs to a root that has gone.
#include "../rootFolders.h"

#include <windows.h>

#include <string>
#include <vector>

#include "winText.h"

namespace platform {
namespace {

// The names in a folder, "." and ".." left out; none when it cannot be read.
std::vector<std::wstring> NamesIn(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = ::FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                     nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") names.emplace_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

bool OrdinaryDirectory(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

}  // namespace

void RemoveFoldersOfDeadRoots(const std::string& base) noexcept {
  try {
    const std::wstring baseDirectory = Wide(base);
    const std::wstring prefix = Wide(kRootFolderPrefix);
    const std::wstring lockName = Wide(kRootLockFileName);
    const std::wstring memoryName = Wide(kRootMemoryFileName);
    for (const std::wstring& name : NamesIn(baseDirectory)) {
      if (!name.starts_with(prefix)) continue;
      const std::wstring folder = baseDirectory + L"\\" + name;
      if (!OrdinaryDirectory(folder)) continue;
      const std::vector<std::wstring> inside = NamesIn(folder);
      bool hasLock = false, onlyOurs = true;
      for (const std::wstring& entry : inside) {
        hasLock = hasLock || entry == lockName;
        onlyOurs = onlyOurs && (entry == lockName || entry == memoryName);
      }
      if (!hasLock || !onlyOurs) continue;
      // Refused while the root that made it holds it open.
      const std::wstring lock = folder + L"\\" + lockName;
      UniqueHandle probe(::CreateFileW(lock.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                       nullptr));
      if (!probe) continue;
      // A child of the gone root may map the memory yet: then all stays, lock
      // file included, for a later start to try again.
      const std::wstring memory = folder + L"\\" + memoryName;
      if (!::DeleteFileW(memory.c_str()) && ::GetLastError() != ERROR_FILE_NOT_FOUND) continue;
      probe.Reset();
      ::DeleteFileW(lock.c_str());
      ::RemoveDirectoryW(folder.c_str());
    }
  } catch (...) {
    // No memory for the names: what is left stays until the next start.
  }
}

}  // namespace platform

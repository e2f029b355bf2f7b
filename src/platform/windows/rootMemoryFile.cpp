// The root memory as a file mapping of a file in the user's local
// application data folder, in a directory of its own that only this user
// may open.
#include "../rootMemory.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <io.h>

#include <cstdlib>

#include "../rootFolders.h"
#include "userSid.h"
#include "winText.h"

namespace platform {
namespace {

// Full access for the user alone, not inherited from the folder above.
class UserOnly {
 public:
  UserOnly() {
    const std::wstring sid = UserSid();
    if (sid.empty()) return;
    const std::wstring sddl = L"D:P(A;OICI;FA;;;" + sid + L")";
    if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor_, nullptr)) {
      attributes_.nLength = sizeof attributes_;
      attributes_.lpSecurityDescriptor = descriptor_;
    }
  }
  ~UserOnly() {
    if (descriptor_ != nullptr) ::LocalFree(descriptor_);
  }
  UserOnly(const UserOnly&) = delete;
  UserOnly& operator=(const UserOnly&) = delete;
  SECURITY_ATTRIBUTES* Get() noexcept { return descriptor_ != nullptr ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

std::wstring LocalApplicationData() {
  wchar_t buffer[MAX_PATH];
  const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH);
  if (n > 0 && n < MAX_PATH) return buffer;
  const DWORD t = ::GetTempPathW(MAX_PATH, buffer);
  std::wstring temp(buffer, t);
  while (!temp.empty() && temp.back() == L'\\') temp.pop_back();
  return temp;
}

uint8_t* MapShared(HANDLE file) noexcept {
  UniqueHandle mapping(::CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0, RootMemory::kSize, nullptr));
  if (!mapping) return nullptr;
  // The view keeps the mapping, and the mapping the file, as long as it lives.
  return static_cast<uint8_t*>(::MapViewOfFile(mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, RootMemory::kSize));
}

bool OwnedByThisUser(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  wchar_t* text = nullptr;
  bool same = false;
  if (::ConvertSidToStringSidW(owner, &text)) {
    same = UserSid() == text;
    ::LocalFree(text);
  }
  ::LocalFree(descriptor);
  return same;
}

}  // namespace

void RootMemory::Unmapper::operator()(uint8_t* block) const noexcept { ::UnmapViewOfFile(block); }

RootMemory::OwnedFile::~OwnedFile() {
  if (lockFd >= 0) _close(lockFd);
  ::DeleteFileW(Wide(path).c_str());
  if (!lockPath.empty()) ::DeleteFileW(Wide(lockPath).c_str());
  ::RemoveDirectoryW(Wide(directory).c_str());
}

std::optional<RootMemory> RootMemory::Create(std::error_code& error, DeadRoots deadRoots) {
  const auto fail = [&error]() -> std::optional<RootMemory> {
    error = std::error_code(static_cast<int>(::GetLastError()), std::system_category());
    return std::nullopt;
  };
  UserOnly userOnly;
  const std::wstring base = LocalApplicationData() + L"\\zerudaro";
  if (!::CreateDirectoryW(base.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) return fail();
  if (deadRoots == DeadRoots::kRemoveFirst) RemoveFoldersOfDeadRoots(Utf8(base));
  std::wstring directory;
  for (unsigned attempt = 0;; ++attempt) {
    directory = base + L"\\" + Wide(kRootFolderPrefix) + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(attempt);
    if (::CreateDirectoryW(directory.c_str(), userOnly.Get())) break;
    if (::GetLastError() != ERROR_ALREADY_EXISTS || attempt > 100) return fail();
  }
  auto owned = std::make_unique<OwnedFile>(Utf8(directory + L"\\" + Wide(kRootMemoryFileName)), Utf8(directory));
  // The lock file, held open without sharing while this root runs, says
  // that the folder is ours and whether its root still runs.
  const std::wstring lockPath = directory + L"\\" + Wide(kRootLockFileName);
  UniqueHandle lock(::CreateFileW(lockPath.c_str(), GENERIC_WRITE, 0, userOnly.Get(), CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (lock) {
    owned->lockFd = _open_osfhandle(reinterpret_cast<intptr_t>(lock.Get()), 0);
    if (owned->lockFd >= 0) {
      lock.Release();  // the descriptor owns it now
      owned->lockPath = Utf8(lockPath);
    }
  }
  UniqueHandle file(::CreateFileW(Wide(owned->path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, userOnly.Get(), CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return fail();
  LARGE_INTEGER size{};
  size.QuadPart = kSize;
  if (!::SetFilePointerEx(file.Get(), size, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.Get())) return fail();
  uint8_t* block = MapShared(file.Get());
  if (block == nullptr) return fail();

  error.clear();
  std::string filePath = owned->path;
  return Mapped(block, std::move(filePath), std::move(owned));
}

uint8_t* RootMemory::MapFileOfOurs(const std::string& path) {
  UniqueHandle file(::CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  // A block of another user's is as foreign as one of the wrong size.
  if (!file || ::GetFileType(file.Get()) != FILE_TYPE_DISK || !::GetFileSizeEx(file.Get(), &size) ||
      size.QuadPart != static_cast<LONGLONG>(kSize) || !OwnedByThisUser(file.Get())) {
    return nullptr;
  }
  return MapShared(file.Get());
}

}  // namespace platform

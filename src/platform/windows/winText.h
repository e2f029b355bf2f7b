// What the Windows implementations share: UTF-8 and UTF-16 texts, the
// system's form of a host path, owned handles and the DOS code of a Windows
// error.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "../dosError.h"

namespace platform {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);
// A host path (/C:/DIR/NAME) as the wide-character calls take it, with the
// \\?\ prefix on absolute paths so that long paths work.
std::wstring SystemPath(std::string_view hostPath);
DosError DosErrorFromWindows(DWORD error) noexcept;
// The system's words for an error.
std::string WindowsErrorText(DWORD error);

// A handle closed when it goes.
class UniqueHandle {
 public:
  UniqueHandle() noexcept = default;
  explicit UniqueHandle(HANDLE handle) noexcept : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  HANDLE Get() const noexcept { return handle_; }
  explicit operator bool() const noexcept { return handle_ != nullptr; }
  HANDLE Release() noexcept {
    HANDLE handle = handle_;
    handle_ = nullptr;
    return handle;
  }
  // Closes the handle held; true when there was none or it closed well.
  bool Reset(HANDLE handle = nullptr) noexcept {
    const bool closed = handle_ == nullptr || ::CloseHandle(handle_) != 0;
    handle_ = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
    return closed;
  }

 private:
  HANDLE handle_ = nullptr;
};

}  // namespace platform

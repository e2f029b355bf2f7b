#include "../outputFile.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/windows/winText.h"

namespace inpc {

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  const std::wstring target = platform::Wide(path);
  const std::wstring temp = target + L"." + std::to_wstring(::GetCurrentProcessId()) + L".tmp";
  platform::UniqueHandle file(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return path + ": cannot create a temporary file beside it: " + platform::WindowsErrorText(::GetLastError());
  const auto fail = [&](const std::string& what) {
    const std::string why = platform::WindowsErrorText(::GetLastError());
    file.Reset();
    ::DeleteFileW(temp.c_str());
    return path + ": " + what + ": " + why;
  };
  while (!bytes.empty()) {
    DWORD put = 0;
    if (!::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30)), &put,
                     nullptr) || put == 0)
      return fail("write failed");
    bytes.remove_prefix(put);
  }
  if (!::FlushFileBuffers(file.Get())) return fail("write failed");
  if (!file.Reset()) return fail("write failed");
  if (!::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const std::string why = platform::WindowsErrorText(::GetLastError());
    ::DeleteFileW(temp.c_str());
    return path + ": cannot replace it: " + why;
  }
  return {};
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code code;
  const std::filesystem::path file = std::filesystem::u8path(path);
  if (std::filesystem::is_directory(file, code)) {
    error = path + ": cannot read it: it is a directory";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = path + ": cannot open it: " + platform::WindowsErrorText(::GetLastError());
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": read failed";
    return false;
  }
  return true;
}

}  // namespace inpc

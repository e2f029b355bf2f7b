#include "../outputFile.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/windows/winText.h"

namespace inpc {
namespace {

// Empty when the output may go to path, else why not: only a new name or a
// regular file other than the input is replaced.
std::string RefusedTarget(const std::string& path, const std::string& source) {
  std::error_code code;
  const std::filesystem::path target = std::filesystem::u8path(path);
  const auto status = std::filesystem::symlink_status(target, code);
  if (code || !std::filesystem::exists(status)) return {};
  if (!std::filesystem::is_regular_file(status)) return path + ": cannot write it: it is not a regular file";
  if (!source.empty() && std::filesystem::equivalent(std::filesystem::u8path(source), target, code))
    return path + ": cannot write it: it is the input file";
  return {};
}

}  // namespace

std::string WriteWholeFile(const std::string& path, std::string_view bytes, const std::string& source) {
  if (std::string refused = RefusedTarget(path, source); !refused.empty()) return refused;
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

FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error) {
  std::error_code code;
  const std::filesystem::path file = std::filesystem::u8path(path);
  const auto status = std::filesystem::status(file, code);
  if (code) {
    error = path + ": cannot open it: " + code.message();
    return FileRead::kRefused;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = path + (std::filesystem::is_directory(status) ? ": cannot read it: it is a directory"
                                                          : ": cannot read it: it is not a regular file");
    return FileRead::kRefused;
  }
  const auto size = std::filesystem::file_size(file, code);
  if (!code && size > maxBytes) return FileRead::kTooLarge;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = path + ": cannot open it: " + platform::WindowsErrorText(::GetLastError());
    return FileRead::kRefused;
  }
  bytes.assign(maxBytes + 1 < size + 1 ? maxBytes + 1 : static_cast<size_t>(size) + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const size_t done = static_cast<size_t>(in.gcount());
  if (in.bad()) {
    error = path + ": read failed";
    return FileRead::kRefused;
  }
  if (done > maxBytes) return FileRead::kTooLarge;
  bytes.resize(done);
  return FileRead::kRead;
}

}  // namespace inpc

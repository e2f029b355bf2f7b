#include "platform/hostPathFiles.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/windows/winText.h"

namespace platform {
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

HANDLE HandleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

StreamedOutput::StreamedOutput(std::string path, std::string source) : path_(std::move(path)), source_(std::move(source)) {
  temp_ = path_ + "." + std::to_string(::GetCurrentProcessId()) + ".tmp";
  error_ = RefusedTarget(path_, source_);
  if (!error_.empty()) return;
  const HANDLE file = ::CreateFileW(platform::Wide(temp_).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error_ = path_ + ": cannot create a temporary file beside it: " + platform::WindowsErrorText(::GetLastError());
    return;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
}

StreamedOutput::~StreamedOutput() {
  if (handle_ != -1) {
    ::CloseHandle(HandleOf(handle_));
    ::DeleteFileW(platform::Wide(temp_).c_str());
  }
}

void StreamedOutput::Write(std::string_view bytes) {
  while (error_.empty() && !bytes.empty()) {
    DWORD put = 0;
    if (!::WriteFile(HandleOf(handle_), bytes.data(), static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30)), &put,
                     nullptr) ||
        put == 0) {
      error_ = path_ + ": write failed: " + platform::WindowsErrorText(::GetLastError());
      return;
    }
    bytes.remove_prefix(put);
  }
}

std::string StreamedOutput::Finish(bool durable) {
  if (!error_.empty()) return error_;
  const std::wstring temp = platform::Wide(temp_);
  platform::UniqueHandle file(HandleOf(std::exchange(handle_, -1)));
  const auto fail = [&](const std::string& what) {
    const std::string why = platform::WindowsErrorText(::GetLastError());
    file.Reset();
    ::DeleteFileW(temp.c_str());
    return path_ + ": " + what + ": " + why;
  };
  if (durable && !::FlushFileBuffers(file.Get())) return fail("write failed");
  if (!file.Reset()) return fail("write failed");
  if (!::MoveFileExW(temp.c_str(), platform::Wide(path_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | (durable ? MOVEFILE_WRITE_THROUGH : 0))) {
    const std::string why = platform::WindowsErrorText(::GetLastError());
    ::DeleteFileW(temp.c_str());
    return path_ + ": cannot replace it: " + why;
  }
  return {};
}

bool ReadHostFile(const std::string& path, std::string& bytes, std::string& error) {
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

}  // namespace platform

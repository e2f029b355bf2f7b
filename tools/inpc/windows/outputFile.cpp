#include "../outputFile.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/windows/winText.h"

namespace inpc {

namespace {

HANDLE HandleOf(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

StreamedOutput::StreamedOutput(std::string path) : path_(std::move(path)) {
  temp_ = path_ + "." + std::to_string(::GetCurrentProcessId()) + ".tmp";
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

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
  StreamedOutput output(path);
  output.Write(bytes);
  return output.Finish(true);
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

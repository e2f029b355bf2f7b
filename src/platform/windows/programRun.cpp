#include "platform/programRun.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/commandLine.h"
#include "platform/windows/winText.h"

namespace platform {

// The C run time's argv is in the ANSI code page; the command line itself
// holds every character.
std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(words[i]));
  ::LocalFree(words);
  return arguments;
}

std::string EnvironmentText(const char* name) {
  const std::wstring wideName = Wide(name);
  const DWORD n = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (n == 0) return {};
  std::wstring value(n, L'\0');
  value.resize(::GetEnvironmentVariableW(wideName.c_str(), value.data(), n));
  return Utf8(value);
}

int RunAndWait(const std::vector<std::string>& words, std::string& problem) {
  std::wstring commandLine = Wide(QuotedCommandLine(words));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    problem = WindowsErrorText(::GetLastError());
    return -1;
  }
  UniqueHandle processHandle(process.hProcess);
  UniqueHandle thread(process.hThread);
  ::WaitForSingleObject(processHandle.Get(), INFINITE);
  DWORD code = 1;
  ::GetExitCodeProcess(processHandle.Get(), &code);
  return static_cast<int>(code);
}

}  // namespace platform

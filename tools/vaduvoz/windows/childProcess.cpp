// Children started with CreateProcessW, every argument quoted so that it
// stays one argument, never through a shell. Ctrl-C and Ctrl-Break reach the
// child from the console itself, as they reach every process on it; the root
// notes them, so that it ends once the child has ended.
#include "vaduvoz/childProcess.h"

#include <windows.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "platform/commandLine.h"
#include "platform/windows/winText.h"

namespace vaduvoz {
namespace {

std::atomic<int> endSignal{0};
std::atomic<bool> childRunning{false};

BOOL WINAPI NoteEndingEvent(DWORD event) {
  // While a child runs, the console gave it the event too: the root waits
  // for it to end and then ends as well.
  endSignal = event == CTRL_C_EVENT ? SIGINT : event == CTRL_BREAK_EVENT ? SIGBREAK : SIGTERM;
  return childRunning ? TRUE : FALSE;
}

// The environment block: NAME=value texts one after another, each ended by
// a zero, and one more zero at the end.
std::wstring EnvironmentBlock(const std::vector<std::string>& environment) {
  std::wstring block;
  for (const std::string& entry : environment) block += platform::Wide(entry) + L'\0';
  block += L'\0';
  return block;
}

}  // namespace

void InstallSignalForwarding() { ::SetConsoleCtrlHandler(NoteEndingEvent, TRUE); }

// The console's events come on a thread of the system's own: nothing to hold.
void HoldForwardedSignals(bool) {}

int EndSignal() noexcept { return endSignal; }

ChildResult RunChild(const ChildStart& start) {
  if (endSignal != 0) return {std::nullopt, EINTR};
  std::wstring commandLine = platform::Wide(platform::QuotedCommandLine(start.arguments));
  std::wstring environment = EnvironmentBlock(start.environment);
  const std::wstring directory = platform::Wide(start.workingDirectory);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A child that ends with the root is in a job that the system ends when
  // the root's handle on it goes, however the root ends.
  platform::UniqueHandle job;
  if (start.endsWithRoot) {
    job = platform::UniqueHandle(::CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job && !::SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
      job.Reset();
  }
  childRunning = true;
  if (!::CreateProcessW(platform::Wide(start.program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_UNICODE_ENVIRONMENT | (job ? CREATE_SUSPENDED : 0), environment.data(),
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
    childRunning = false;
    const DWORD error = ::GetLastError();
    const int code = error == ERROR_FILE_NOT_FOUND ? ENOENT
                     : error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY ? ENOTDIR
                     : error == ERROR_ACCESS_DENIED ? EACCES
                     : error == ERROR_NOT_ENOUGH_MEMORY ? ENOMEM
                                                        : ENOEXEC;
    if (start.afterStart) start.afterStart();
    return {std::nullopt, code};
  }
  platform::UniqueHandle processHandle(process.hProcess);
  platform::UniqueHandle thread(process.hThread);
  if (job) {
    ::AssignProcessToJobObject(job.Get(), processHandle.Get());
    ::ResumeThread(thread.Get());
  }
  if (start.afterStart) start.afterStart();
  ::WaitForSingleObject(processHandle.Get(), INFINITE);
  childRunning = false;
  DWORD code = 1;
  ::GetExitCodeProcess(processHandle.Get(), &code);
  // A console program ended by Ctrl-C exits with STATUS_CONTROL_C_EXIT.
  if (code == 0xC000013A) return {128 + SIGINT, 0, true};
  return {static_cast<int>(code), 0};
}

std::vector<std::string> EnvironmentWith(const std::string& name, const std::string& value) {
  std::vector<std::string> environment;
  const std::wstring prefix = platform::Wide(name + "=");
  if (wchar_t* block = ::GetEnvironmentStringsW()) {
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
      if (_wcsnicmp(entry, prefix.c_str(), prefix.size()) != 0) environment.push_back(platform::Utf8(entry));
    }
    ::FreeEnvironmentStringsW(block);
  }
  environment.push_back(name + "=" + value);
  return environment;
}

}  // namespace vaduvoz

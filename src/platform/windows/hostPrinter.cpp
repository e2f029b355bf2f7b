// The printer on Windows: a file appended to through the C run time, or a
// command started with CreateProcessW (no shell) in a job of its own, the
// printout on its standard input.
#include "../hostPrinter.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "../commandLine.h"
#include "../hostPathForm.h"
#include "../printerFilePath.h"
#include "../printerReports.h"
#include "winText.h"

namespace platform {
namespace {

constexpr size_t kFileBufferBytes = 64 * 1024;

// The system handle of a C stream, inheritable by the child to come.
HANDLE InheritableHandle(std::FILE* file) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return handle;
}

void NotInheritable(HANDLE handle) {
  if (handle != nullptr) ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

// ---- FilePrinter ----

FilePrinter::~FilePrinter() {
  Flush();
  if (fd_ >= 0) _close(fd_);
}

void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0 && !problem_) {
    fd_ = _wopen(Wide(path_).c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
    if (fd_ < 0) Fail("cannot open", errno);
  }
  if (fd_ < 0) return;
  // A piece as large as the buffer goes out as it is, not copied first.
  if (buffer_.empty() && bytes.size() >= kFileBufferBytes) return WriteOut(bytes);
  buffer_ += bytes;
  if (buffer_.size() >= kFileBufferBytes) Flush();
}

void FilePrinter::Flush() {
  WriteOut(buffer_);
  buffer_.clear();
}

void FilePrinter::WriteOut(std::string_view rest) {
  while (fd_ >= 0 && !rest.empty()) {
    const int n = _write(fd_, rest.data(), static_cast<unsigned>(std::min<size_t>(rest.size(), 1u << 30)));
    if (n <= 0) {
      Fail("cannot write", n < 0 ? errno : ENOSPC);
      break;
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
}

// ---- CommandPrinter ----

std::optional<std::string> CommandPrinter::RunJob() {
  const std::string& name = words_.front();
  if (std::fflush(spool_) != 0 || std::fseek(spool_, 0, SEEK_SET) != 0)
    return NoRoomProblem(errno);
  std::FILE* errors = std::tmpfile();

  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  UniqueHandle nul(::CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                 nullptr));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = InheritableHandle(spool_);
  startup.hStdOutput = nul.Get();
  startup.hStdError = errors != nullptr ? InheritableHandle(errors) : nul.Get();

  // A job of its own, so that a command that hangs goes with whatever it started.
  UniqueHandle job(::CreateJobObjectW(nullptr, nullptr));
  std::wstring commandLine = Wide(QuotedCommandLine(words_));
  PROCESS_INFORMATION process{};
  const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                                        &process);
  const DWORD startError = ::GetLastError();
  NotInheritable(startup.hStdInput);
  if (errors != nullptr) NotInheritable(startup.hStdError);
  if (!started) {
    if (errors != nullptr) std::fclose(errors);
    return PrinterProblem("cannot run " + name + ": " + WindowsErrorText(startError));
  }
  UniqueHandle processHandle(process.hProcess);
  UniqueHandle thread(process.hThread);
  if (job) ::AssignProcessToJobObject(job.Get(), processHandle.Get());
  ::ResumeThread(thread.Get());

  // Waited on in short steps, so that Esc ends the wait as on POSIX.
  constexpr DWORD kWaitStepMs = 20;
  std::optional<std::string> problem;
  const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs_);
  DWORD waited = WAIT_TIMEOUT;
  bool cancelled = false;
  while ((waited = ::WaitForSingleObject(processHandle.Get(), kWaitStepMs)) == WAIT_TIMEOUT) {
    if (::GetTickCount64() >= deadline) break;
    if (CancelRequested()) {
      cancelled = true;
      break;
    }
  }
  if (waited != WAIT_OBJECT_0) {
    if (job) ::TerminateJobObject(job.Get(), 1);
    ::TerminateProcess(processHandle.Get(), 1);
    ::WaitForSingleObject(processHandle.Get(), INFINITE);
    problem = StoppedJobProblem(name, cancelled, timeoutMs_);
  } else {
    DWORD code = 0;
    ::GetExitCodeProcess(processHandle.Get(), &code);
    if (code != 0) problem = FailedJobProblem(name, " exited with status " + std::to_string(code), errors);
  }
  if (errors != nullptr) std::fclose(errors);
  return problem;
}

// ---- the printer file ----

std::string PrinterFilePath(std::string_view value, const std::string& startDirectory) {
  // Windows keeps LPT1 with any extension for its device, so the printer
  // file has a name of its own there.
  const std::string name = value.empty() ? std::string("PRINTER.PRN") : std::string(value);
  const bool absolute = name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  const bool rooted = !name.empty() && (name.front() == '\\' || name.front() == '/');
  if (absolute || rooted) return name;
  const std::string directory = NativePathFromHost(startDirectory);
  return directory + (directory.ends_with('\\') ? "" : "\\") + name;
}

}  // namespace platform

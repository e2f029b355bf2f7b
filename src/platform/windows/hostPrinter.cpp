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
#include "winText.h"

namespace platform {
namespace {

constexpr size_t kFileBufferBytes = 64 * 1024;
constexpr std::string_view kPrinterError = "PRINTER ERROR: ";
// Windows keeps LPT1 with any extension for its device, so the printer
// file has a name of its own there.
constexpr std::string_view kDefaultPrinterFile = "PRINTER.PRN";

std::string ErrorText(int error) { return std::strerror(error); }

// The first line the command wrote to its error output, if any.
std::string FirstLine(std::FILE* file) {
  std::string line;
  if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) return line;
  for (int c = std::fgetc(file); c != EOF && c != '\n' && line.size() < 200; c = std::fgetc(file))
    if (c != '\r') line += static_cast<char>(c);
  return line;
}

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

void FilePrinter::Fail(const std::string& what, int error) {
  if (!problem_) problem_ = std::string(kPrinterError) + what + " " + path_ + ": " + ErrorText(error);
}

void FilePrinter::Write(std::string_view bytes) {
  if (fd_ < 0 && !problem_) {
    fd_ = _wopen(Wide(path_).c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
    if (fd_ < 0) Fail("cannot open", errno);
  }
  if (fd_ < 0) return;
  buffer_ += bytes;
  if (buffer_.size() >= kFileBufferBytes) Flush();
}

void FilePrinter::Flush() {
  if (buffer_.empty()) return;
  std::string_view rest = buffer_;
  while (fd_ >= 0 && !rest.empty()) {
    const int n = _write(fd_, rest.data(), static_cast<unsigned>(std::min<size_t>(rest.size(), 1u << 30)));
    if (n <= 0) {
      Fail("cannot write", n < 0 ? errno : ENOSPC);
      break;
    }
    rest.remove_prefix(static_cast<size_t>(n));
  }
  buffer_.clear();
}

std::optional<std::string> FilePrinter::EndPrintout() {
  Flush();
  return std::exchange(problem_, std::nullopt);
}

// ---- CommandPrinter ----

CommandPrinter::~CommandPrinter() { DropSpool(); }

void CommandPrinter::DropSpool() {
  if (spool_ != nullptr) std::fclose(spool_);
  spool_ = nullptr;
}

void CommandPrinter::Write(std::string_view bytes) {
  if (spool_ == nullptr && !problem_) {
    spool_ = std::tmpfile();
    if (spool_ == nullptr) problem_ = std::string(kPrinterError) + "no room for the printout: " + ErrorText(errno);
  }
  if (spool_ == nullptr) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), spool_) != bytes.size() && !problem_)
    problem_ = std::string(kPrinterError) + "no room for the printout: " + ErrorText(errno);
}

std::optional<std::string> CommandPrinter::EndPrintout() {
  std::optional<std::string> problem = std::exchange(problem_, std::nullopt);
  if (!problem && spool_ != nullptr) problem = RunJob();
  DropSpool();
  return problem;
}

std::optional<std::string> CommandPrinter::RunJob() {
  const std::string& name = words_.front();
  if (std::fflush(spool_) != 0 || std::fseek(spool_, 0, SEEK_SET) != 0)
    return std::string(kPrinterError) + "no room for the printout: " + ErrorText(errno);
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
    return std::string(kPrinterError) + "cannot run " + name + ": " + WindowsErrorText(startError);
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
    const int seconds = (timeoutMs_ + 999) / 1000;
    problem = std::string(kPrinterError) + name +
              (cancelled ? std::string(" stopped with Esc")
                         : " did not finish within " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"));
  } else {
    DWORD code = 0;
    ::GetExitCodeProcess(processHandle.Get(), &code);
    if (code != 0) problem = std::string(kPrinterError) + name + " exited with status " + std::to_string(code);
    if (problem) {
      if (const std::string detail = FirstLine(errors); !detail.empty()) *problem += ": " + detail;
    }
  }
  if (errors != nullptr) std::fclose(errors);
  return problem;
}

// ---- the setting ----

Result<std::unique_ptr<PrinterDevice>, Problem> ChoosePrinter(std::optional<std::string_view> setting,
                                                              const std::string& startDirectory, int timeoutMs) {
  const std::string_view value = setting.value_or("");
  if (!value.empty() && value.front() == '|') {
    auto words = SplitCommandWords(value.substr(1));
    if (words.empty()) return Problem{"QEL_PRINTER names no command after \"|\""};
    return std::unique_ptr<PrinterDevice>(std::make_unique<CommandPrinter>(std::move(words), timeoutMs));
  }
  const std::string name = value.empty() ? std::string(kDefaultPrinterFile) : std::string(value);
  const bool absolute = name.size() >= 3 && name[1] == ':' && (name[2] == '\\' || name[2] == '/');
  const bool rooted = !name.empty() && (name.front() == '\\' || name.front() == '/');
  std::string path = name;
  if (!absolute && !rooted) {
    const std::string directory = NativePathFromHost(startDirectory);
    path = directory + (directory.ends_with('\\') ? "" : "\\") + name;
  }
  return std::unique_ptr<PrinterDevice>(std::make_unique<FilePrinter>(std::move(path), timeoutMs));
}

}  // namespace platform

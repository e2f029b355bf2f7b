#include "vaduvoz/hostProgram.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vaduvoz {

using platform::DosError;

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsExecutableFile(const std::string& path) {
  return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

std::string SelfExecutable() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

char SearchPathSeparator() noexcept { return ':'; }

std::string_view InputSystemFileName() noexcept { return "zerudaro"; }

DosError StartError(int error) noexcept {
  switch (error) {
    case ENOENT: return DosError::kFileNotFound;
    case ENOTDIR: return DosError::kPathNotFound;
    case EACCES:
    case EPERM: return DosError::kAccessDenied;
    case ENOMEM:
    case E2BIG: return DosError::kInsufficientMemory;
    default: return DosError::kFileNotFound;
  }
}

void EndAsSignalled(int signalNumber) {
  ::signal(signalNumber, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signalNumber);
}

}  // namespace vaduvoz

// A file that must not outlive the process when a signal ends it: the
// temporary file of a save. While a guard lives, the signals that would end
// the process (by their default action, or after the terminal's restore)
// first remove its file, then go on to that action. SIGKILL cannot
// be caught; what it leaves, the next save truncates and replaces.
#pragma once

#include <string>

namespace platform {

class RemoveOnEndingSignal {
 public:
  // One guard at a time; a path too long for the guard's buffer is not guarded.
  explicit RemoveOnEndingSignal(const std::string& hostPath) noexcept;
  ~RemoveOnEndingSignal();
  RemoveOnEndingSignal(const RemoveOnEndingSignal&) = delete;
  RemoveOnEndingSignal& operator=(const RemoveOnEndingSignal&) = delete;

  // The file is in place under its own name now: a signal leaves it be.
  void Release() noexcept;
};

}  // namespace platform

// The console's control events (Ctrl-C, Ctrl-Break, the window closed, the
// user logging off) end a console program; while a guard lives they first
// remove its file. The handler runs on a thread of its own, so the state it
// reads is process-wide and set before the handler is added.
#include "../removeOnSignal.h"

#include <windows.h>

#include <atomic>
#include <string>

#include "winText.h"

namespace platform {
namespace {

struct GuardState {
  std::wstring path;
  std::atomic<bool> armed{false};
};

GuardState guard;

BOOL WINAPI RemoveGuardedFile(DWORD /*event*/) {
  if (guard.armed.exchange(false)) ::DeleteFileW(guard.path.c_str());
  return FALSE;  // on to the next handler, and in the end the process ends
}

}  // namespace

RemoveOnEndingSignal::RemoveOnEndingSignal(const std::string& hostPath) noexcept {
  try {
    guard.path = SystemPath(hostPath);
  } catch (...) {
    return;  // no memory for the path: not guarded
  }
  guard.armed = true;
  ::SetConsoleCtrlHandler(RemoveGuardedFile, TRUE);
}

RemoveOnEndingSignal::~RemoveOnEndingSignal() {
  Release();
  ::SetConsoleCtrlHandler(RemoveGuardedFile, FALSE);
}

void RemoveOnEndingSignal::Release() noexcept { guard.armed = false; }

}  // namespace platform

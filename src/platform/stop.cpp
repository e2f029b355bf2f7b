#include "stop.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "consoleOutput.h"

namespace platform {
namespace {
std::atomic<RestoreHook> restoreHook{nullptr};
}  // namespace

void SetRestoreHook(RestoreHook hook) noexcept { restoreHook.store(hook); }

void RunRestoreHook() noexcept {
  // Swapped out before the call, so a signal arriving during the hook cannot run it twice.
  if (RestoreHook hook = restoreHook.exchange(nullptr)) hook();
}

void Terminate(int exitCode) {
  RunRestoreHook();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

void RuntimeErrorStop(int errorCode) {
  RunRestoreHook();
  std::fflush(nullptr);
  char text[40];
  const int n = std::snprintf(text, sizeof text, "Runtime error %d\r\n", errorCode);
  if (n > 0) WriteToConsole(std::string_view(text, static_cast<size_t>(n)));
  std::_Exit(errorCode);
}

}  // namespace platform

#include "windowChoice.h"

#include <string_view>
#include <system_error>

namespace platform {
namespace {

// The module's file name, from the build; empty when it was made without SDL2.
constexpr std::string_view kWindowModuleFile = ZERUDARO_WINDOW_MODULE;

}  // namespace

std::filesystem::path WindowModulePath() {
  if (kWindowModuleFile.empty()) return {};
  return BesideProgram(kWindowModuleFile);
}

Result<WindowHandle, Problem> OpenWindow(const std::filesystem::path& modulePath, const WindowRequest& request) {
  if (modulePath.empty()) {
    return Problem{"This build has no window display: it was made without SDL2 (Debian's libsdl2-dev)."};
  }
  std::error_code error;
  if (!std::filesystem::exists(modulePath, error)) {
    return Problem{"The window display cannot start: its module " + modulePath.string() +
                   " is missing (it belongs beside the input system's program)."};
  }
  auto module = SharedLibrary::Open(modulePath);
  if (!module) {
    // Mostly SDL2 itself missing, which the loader's words name.
    return Problem{"The window display cannot start: its module " + modulePath.string() + " cannot be loaded (" +
                   module.Error().message + "); the window needs SDL2 (Debian's libsdl2-2.0-0)."};
  }
  auto* entry = reinterpret_cast<WindowEntry*>(module->Symbol(kWindowEntryName));
  if (entry == nullptr) {
    return Problem{"The window display cannot start: " + modulePath.string() + " is not the window module."};
  }
  WindowParts parts;
  if (entry(kWindowModuleVersion, request, parts) != kWindowModuleVersion) {
    return Problem{"The window display cannot start: its module " + modulePath.string() +
                   " belongs to another build of the input system."};
  }
  if (!parts.window) return Problem{parts.problem};
  return WindowHandle(std::move(module).Value(), std::move(parts));
}

}  // namespace platform

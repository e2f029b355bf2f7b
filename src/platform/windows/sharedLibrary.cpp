#include "../sharedLibrary.h"

#include <string>
#include <vector>

#include "winText.h"

namespace platform {

Result<SharedLibrary, Problem> SharedLibrary::Open(const std::filesystem::path& path) {
  HMODULE module = ::LoadLibraryW(path.c_str());
  if (module == nullptr) return Problem{Utf8(path.wstring()) + ": " + WindowsErrorText(::GetLastError())};
  return SharedLibrary(module);
}

void* SharedLibrary::Symbol(const char* name) const noexcept {
  if (!handle_) return nullptr;
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(handle_.get()), name));
}

void SharedLibrary::Closer::operator()(void* handle) const noexcept { ::FreeLibrary(static_cast<HMODULE>(handle)); }

std::filesystem::path BesideProgram(std::string_view name) {
  std::vector<wchar_t> self(MAX_PATH);
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length == 0) return {};
    if (length < self.size()) return std::filesystem::path(std::wstring(self.data(), length)).parent_path() / name;
    self.resize(self.size() * 2);  // cut short: a longer path
  }
}

}  // namespace platform

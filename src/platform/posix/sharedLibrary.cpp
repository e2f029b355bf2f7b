#include "../sharedLibrary.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

namespace platform {

Result<SharedLibrary, Problem> SharedLibrary::Open(const std::filesystem::path& path) {
  // Every symbol bound now, so that a missing one is told here and not met
  // later. NODELETE: the libraries under the module (SDL's sound and desktop
  // clients) may leave exit handlers or threads behind, so their code stays
  // mapped after the close until the process ends.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    const char* why = dlerror();
    return Problem{why != nullptr ? std::string(why) : path.string() + ": cannot be opened"};
  }
  return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const noexcept {
  return handle_ ? dlsym(handle_.get(), name) : nullptr;
}

void SharedLibrary::Closer::operator()(void* handle) const noexcept { dlclose(handle); }

std::filesystem::path BesideProgram(std::string_view name) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path() / name;
}

}  // namespace platform

// A shared library of ours opened while the program runs (the window
// module), owned: closed when the object goes. Opened only when a run needs
// it, so that what it links is not loaded at every start.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "result.h"

namespace platform {

class SharedLibrary {
 public:
  SharedLibrary() = default;  // none open

  // The library at `path` with everything it needs, or in words why it
  // cannot be opened (the file missing, or a library it needs).
  static Result<SharedLibrary, Problem> Open(const std::filesystem::path& path);

  // The address of what the library exports under `name`, or null.
  void* Symbol(const char* name) const noexcept;
  bool IsOpen() const noexcept { return handle_ != nullptr; }

 private:
  struct Closer {
    void operator()(void* handle) const noexcept;
  };
  explicit SharedLibrary(void* handle) noexcept : handle_(handle) {}

  std::unique_ptr<void, Closer> handle_;
};

// The file `name` in the folder of the running program (where our modules
// lie beside it, built or installed); empty when that folder is unknown.
std::filesystem::path BesideProgram(std::string_view name);

}  // namespace platform

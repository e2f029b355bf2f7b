// DOS error codes and a small result type: a value, or the code of the
// error that stopped the service.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

namespace platform {

enum class DosError : uint16_t {
  kNone = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kInsufficientMemory = 8,
  kInvalidDrive = 15,
  kCurrentDirectory = 16,
  kNotSameDevice = 17,
  kNoMoreFiles = 18,
  kWriteProtected = 19,
  kWriteFault = 29,
  kReadFault = 30,
  kGeneralFailure = 31,
  kFileExists = 80,
  kDiskFull = 101,  // the language run time's "disk write error"
  kFileNotOpen = 103,  // the run time's text-file errors
  kNotOpenForInput = 104,
  kNotOpenForOutput = 105,
};

template <typename T>
class DosResult {
 public:
  DosResult(T value) : state_(std::move(value)) {}  // NOLINT: implicit on purpose
  DosResult(DosError error) : state_(error) {}      // NOLINT

  bool Ok() const noexcept { return std::holds_alternative<T>(state_); }
  explicit operator bool() const noexcept { return Ok(); }
  DosError Error() const noexcept { return Ok() ? DosError::kNone : std::get<DosError>(state_); }
  T& Value() & { return std::get<T>(state_); }
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

 private:
  std::variant<T, DosError> state_;
};

// For services that return nothing but success or an error.
struct Done {};
using DosStatus = DosResult<Done>;
inline DosStatus DosOk() { return Done{}; }

}  // namespace platform

// DOS error codes and a small result type: a value, or the code of the
// error that stopped the service.
#pragma once

#include <cstdint>
#include "result.h"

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
using DosResult = Result<T, DosError>;

// For services that return nothing but success or an error.
struct Done {};
using DosStatus = DosResult<Done>;
inline DosStatus DosOk() { return Done{}; }

}  // namespace platform

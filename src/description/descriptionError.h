// What loading a description reports when it cannot go on: one plain
// sentence naming the file, and a small result type carrying a value or it.
#pragma once

#include <string>

#include "platform/result.h"

namespace description {

struct DescriptionError {
  std::string message;
  friend bool operator==(const DescriptionError&, const DescriptionError&) = default;
};

template <typename T>
using DescriptionResult = platform::Result<T, DescriptionError>;

struct Loaded {};
using DescriptionStatus = DescriptionResult<Loaded>;
inline DescriptionStatus DescriptionOk() { return Loaded{}; }

}  // namespace description

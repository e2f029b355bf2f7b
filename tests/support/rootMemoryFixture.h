// A root's shared memory made for a test, a failure reported where it happens.
#pragma once

#include <gtest/gtest.h>

#include <system_error>
#include <utility>

#include "platform/rootMemory.h"

namespace testing_support {

inline platform::RootMemory CreateOrFail() {
  std::error_code error;
  auto memory = platform::RootMemory::Create(error);
  if (!memory) ADD_FAILURE() << "creating the root memory: " << error.message();
  return memory ? std::move(*memory) : platform::RootMemory();
}

}  // namespace testing_support

// A machine for tests: video memory, a clock that stands still, a speaker
// that records, no display and no input unless a test gives them.
#pragma once

#include <memory>
#include <string>

#include "platform/machine.h"
#include "platform/testServices.h"

namespace testing_support {

struct TestMachine {
  TestMachine();
  platform::Machine machine;
  platform::FixedClock* clock = nullptr;          // owned by machine
  platform::RecordingSpeaker* speaker = nullptr;  // owned by machine

  // Row `row` (1-based) as its 80 raw characters.
  std::string RowText(int row) const;
};

}  // namespace testing_support

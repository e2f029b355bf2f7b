/*
 * Gives a machine its clock and speaker, keeping plain pointers to both for the tests, and reads
 * screen rows back as text.
 */
#include "testMachine.h"

namespace testing_support {

TestMachine::TestMachine() {
  auto c = std::make_unique<platform::FixedClock>();
  // Taken before the move below, which leaves c null.
  clock = c.get();
  machine.clock = std::move(c);
  auto s = std::make_unique<platform::RecordingSpeaker>();
  speaker = s.get();
  machine.speaker = std::move(s);
}

std::string TestMachine::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= 80; ++column) text += static_cast<char>(machine.video.CharAt(column, row));
  return text;
}

}  // namespace testing_support

// Fuzz target: arbitrary text as a key script. It is taken whole or refused
// with a message at a place inside the text; a script that is taken plays
// its steps to the end through the script input source.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/scriptInput.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::ParsedKeyScript parsed = platform::ParseKeyScript(text);
  if (parsed.error) {
    const platform::ScriptError& error = *parsed.error;
    Check(!error.message.empty());
    Check(error.line >= 1 && error.line <= static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    Check(error.column >= 1 && error.column <= text.size() + 1);
    Check(parsed.steps.empty());
    return 0;
  }
  for (const platform::ScriptStep& step : parsed.steps) {
    if (step.kind == platform::ScriptStep::Kind::Mouse) Check(step.column >= 1 && step.row >= 1);
  }
  // A program that reads every key: each poll takes at most one step.
  platform::ScriptInput input(parsed.steps);
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  size_t polls = 0;
  while (!input.Exhausted()) {
    input.Poll(0, keyboard, mouse);
    while (keyboard.Waiting()) (void)keyboard.Read();
    Check(++polls <= parsed.steps.size());
  }
  return 0;
}

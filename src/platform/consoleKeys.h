// The Windows console's key records as BIOS keys and shift flags. The record
// carries the key's virtual-key code, its PC scan code, the character typed
// and the state of every modifier, so no sequences need telling apart and
// Shift, Ctrl and Alt pressed alone are seen. Portable, so the table of
// recorded keys is tested on every host.
#pragma once

#include <cstdint>
#include <vector>

#include "keyDecoder.h"

namespace platform {

// The fields of a KEY_EVENT_RECORD, as the console reports them.
struct ConsoleKeyRecord {
  bool keyDown = true;
  uint16_t repeatCount = 1;
  uint16_t virtualKey = 0;
  uint16_t scanCode = 0;
  char16_t unicodeChar = 0;
  uint32_t controlKeyState = 0;
};

// The console's control key state bits.
namespace consoleState {
inline constexpr uint32_t kRightAlt = 0x0001;
inline constexpr uint32_t kLeftAlt = 0x0002;
inline constexpr uint32_t kRightCtrl = 0x0004;
inline constexpr uint32_t kLeftCtrl = 0x0008;
inline constexpr uint32_t kShift = 0x0010;
inline constexpr uint32_t kEnhancedKey = 0x0100;
}  // namespace consoleState

struct ConsoleKeyState {
  uint8_t shiftFlags = 0;  // as last reported: right Shift 1, left Shift 2, Ctrl 4, Alt 8
  char16_t highSurrogate = 0;  // the first half of a character beyond the BMP
};

// Appends the events of one record: a shift-flag change when the modifiers
// changed, then the key (as many times as it repeats) on a press.
void DecodeConsoleKey(const ConsoleKeyRecord& record, ConsoleKeyState& state, std::vector<KeyEvent>& events);

}  // namespace platform

// Readable forms of keyboard events and raw terminal bytes for test failures.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/keyDecoder.h"

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BiosKey. The int{} casts make the codes print as numbers.
inline void PrintTo(const BiosKey& key, std::ostream* os) {
  if (key.IsExtended()) {
    *os << "scan " << int{key.scanCode};
  } else {
    *os << "char " << int{key.character};
    // Blanks, control codes and bytes from 127 up get the number alone; 65 prints as "char 65
    // 'A'".
    if (key.character > 32 && key.character < 127) *os << " '" << char(key.character) << "'";
  }
}

inline void PrintTo(const KeyEvent& e, std::ostream* os) {
  // There is no default case: a kind without a case here would print as nothing.
  switch (e.kind) {
    case KeyEventKind::Key: *os << "Key("; PrintTo(e.key, os); *os << ")"; break;
    case KeyEventKind::ShiftFlags: *os << "Shift(" << int{e.shiftFlags} << ")"; break;
    case KeyEventKind::Mouse:
      *os << "Mouse(buttons " << e.buttons << " at " << e.column << "," << e.row << ")";
      break;
    case KeyEventKind::KittyFlags: *os << "KittyFlags(" << e.kittyFlags << ")"; break;
    case KeyEventKind::DeviceAttributes: *os << "DeviceAttributes"; break;
  }
}

inline std::ostream& operator<<(std::ostream& os, const KeyEvent& e) {
  PrintTo(e, &os);
  return os;
}

}  // namespace platform

namespace testing_support {

// Terminal bytes with ESC and other control and high bytes spelled out.
inline std::string ShowBytes(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    // Where char is signed, a byte such as 0xE9 would otherwise be negative and print as ffffffe9.
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x1b) {
      text += "ESC ";
    } else if (b < 32 || b >= 127) {
      char hex[8];
      // Five characters and the terminating zero, so hex[8] has room.
      std::snprintf(hex, sizeof hex, "\\x%02x ", b);
      text += hex;
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace testing_support

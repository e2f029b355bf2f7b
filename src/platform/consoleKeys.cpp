#include "consoleKeys.h"

#include <optional>

#include "biosKeys.h"

namespace platform {
namespace {

// Virtual-key codes of the keys that are not text.
constexpr uint16_t kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkShift = 0x10, kVkControl = 0x11,
                   kVkMenu = 0x12, kVkEscape = 0x1B, kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23,
                   kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28,
                   kVkInsert = 0x2D, kVkDelete = 0x2E, kVkF1 = 0x70, kVkF12 = 0x7B;
constexpr uint8_t kRightShiftScan = 0x36;

std::optional<NamedKey> NamedKeyOf(uint16_t virtualKey) {
  if (virtualKey >= kVkF1 && virtualKey <= kVkF12)
    return static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (virtualKey - kVkF1));
  switch (virtualKey) {
    case kVkHome: return NamedKey::Home;
    case kVkEnd: return NamedKey::End;
    case kVkUp: return NamedKey::Up;
    case kVkDown: return NamedKey::Down;
    case kVkLeft: return NamedKey::Left;
    case kVkRight: return NamedKey::Right;
    case kVkPrior: return NamedKey::PgUp;
    case kVkNext: return NamedKey::PgDn;
    case kVkInsert: return NamedKey::Ins;
    case kVkDelete: return NamedKey::Del;
    case kVkTab: return NamedKey::Tab;
    case kVkReturn: return NamedKey::Enter;
    case kVkBack: return NamedKey::Backspace;
    case kVkEscape: return NamedKey::Esc;
    default: return std::nullopt;
  }
}

// Ctrl and Alt from the record's state; which Shift is down from the
// Shift keys' own records, since the state does not tell them apart.
uint8_t ShiftFlagsOf(const ConsoleKeyRecord& record, uint8_t before) {
  uint8_t flags = before & 3;
  if (record.virtualKey == kVkShift) {
    const uint8_t bit = (record.scanCode & 0xFF) == kRightShiftScan ? 1 : 2;
    flags = record.keyDown ? static_cast<uint8_t>(flags | bit) : static_cast<uint8_t>(flags & ~bit);
  }
  if ((record.controlKeyState & consoleState::kShift) == 0) flags = 0;
  else if (flags == 0) flags = 2;  // pressed before the program started: say left
  if ((record.controlKeyState & (consoleState::kLeftCtrl | consoleState::kRightCtrl)) != 0) flags |= 4;
  if ((record.controlKeyState & (consoleState::kLeftAlt | consoleState::kRightAlt)) != 0) flags |= 8;
  return flags;
}

uint8_t Modifiers(uint8_t shiftFlags) {
  uint8_t modifiers = 0;
  if ((shiftFlags & 3) != 0) modifiers |= modifier::kShift;
  if ((shiftFlags & 4) != 0) modifiers |= modifier::kCtrl;
  if ((shiftFlags & 8) != 0) modifiers |= modifier::kAlt;
  return modifiers;
}

std::optional<BiosKey> KeyOf(const ConsoleKeyRecord& record, ConsoleKeyState& state, uint8_t modifiers) {
  if (auto named = NamedKeyOf(record.virtualKey)) return BiosKeyFor(*named, modifiers);
  char32_t c = record.unicodeChar;
  if (c >= 0xD800 && c <= 0xDBFF) {
    state.highSurrogate = record.unicodeChar;
    return std::nullopt;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    if (state.highSurrogate == 0) return std::nullopt;
    c = 0x10000 + ((char32_t{state.highSurrogate} - 0xD800) << 10) + (c - 0xDC00);
    state.highSurrogate = 0;
  }
  const bool altGr = (record.controlKeyState & consoleState::kRightAlt) != 0 &&
                     (record.controlKeyState & consoleState::kLeftCtrl) != 0;
  if (altGr && c >= 0x20) return BiosKeyForText(c, 0);  // a character of a European keyboard
  // The console gives Alt and Ctrl combinations the base character or none:
  // the key's own letter or digit is taken from its virtual-key code.
  if ((modifiers & (modifier::kAlt | modifier::kCtrl)) != 0) {
    const uint16_t vk = record.virtualKey;
    if (vk >= 'A' && vk <= 'Z') c = (modifiers & modifier::kShift) != 0 ? vk : vk - 'A' + 'a';
    else if (vk >= '0' && vk <= '9') c = vk;
    else if (c < 0x20 && (modifiers & modifier::kAlt) == 0) return BiosKey::Character(static_cast<uint8_t>(c));
    if (c == 0) return std::nullopt;
    return BiosKeyForText(c, modifiers);
  }
  if (c == 0) return std::nullopt;
  return BiosKeyForText(c, modifiers & modifier::kShift);
}

}  // namespace

void DecodeConsoleKey(const ConsoleKeyRecord& record, ConsoleKeyState& state, std::vector<KeyEvent>& events) {
  const uint8_t flags = ShiftFlagsOf(record, state.shiftFlags);
  if (flags != state.shiftFlags) {
    state.shiftFlags = flags;
    events.push_back(KeyEvent::Shift(flags));
  }
  if (!record.keyDown) return;
  const uint16_t vk = record.virtualKey;
  if (vk == kVkShift || vk == kVkControl || vk == kVkMenu) return;
  const auto key = KeyOf(record, state, Modifiers(flags));
  if (!key) return;
  for (uint16_t i = 0; i < (record.repeatCount == 0 ? 1 : record.repeatCount); ++i) events.push_back(KeyEvent::Key(*key));
}

}  // namespace platform

// The keys of a PC keyboard as the BIOS reports them: a character, or 0 and a
// scan code for an extended key. Shared by the terminal decoder and the key
// script, so a key named in a script is the same bytes a terminal's key gives.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Keys that are not text. Their order is fixed: F1..F12 first.
enum class NamedKey : uint8_t {
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Home, End, Up, Down, Left, Right, PgUp, PgDn, Ins, Del,
  Tab, Enter, Backspace, Esc,
};

// Modifier bits as xterm and the kitty protocol number them (their modifier
// parameter is 1 + these).
namespace modifier {
inline constexpr uint8_t kShift = 1;
inline constexpr uint8_t kAlt = 2;
inline constexpr uint8_t kCtrl = 4;
}  // namespace modifier

struct BiosKey {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scanCode = 0;   // only for an extended key

  static constexpr BiosKey Character(uint8_t c) noexcept { return {c, 0}; }
  static constexpr BiosKey Extended(uint8_t scan) noexcept { return {0, scan}; }
  bool IsExtended() const noexcept { return character == 0; }
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// A named key with modifiers. Alt before Ctrl before Shift, as the BIOS
// decides: Ctrl-Shift-F1 is Ctrl-F1. Combinations the program has no code for
// (Alt-Home, Ctrl-Up) give the plain key.
BiosKey BiosKeyFor(NamedKey key, uint8_t modifiers) noexcept;

// A typed character (Unicode) with modifiers: Alt-letter is the letter's Alt
// scan code and Alt-1..Alt-9, Alt-0 are F1..F10; Ctrl-letter is the control
// code; Shift makes a letter a capital. Characters outside code page 437 and
// Ctrl combinations a keyboard has no code for give nothing. Alt with a
// character that has no Alt code gives the character.
std::optional<BiosKey> BiosKeyForText(char32_t codePoint, uint8_t modifiers) noexcept;

// The Alt code of a character, if it has one (letters, digits).
std::optional<BiosKey> AltKeyFor(char32_t codePoint) noexcept;

}  // namespace platform

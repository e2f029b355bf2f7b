// BIOS scan codes for named keys and typed characters with modifiers.
#include "biosKeys.h"

#include <array>

#include "cp437.h"

namespace platform {
namespace {

// Within each group F1 to F10 are consecutive, so a code is the group's base plus the key's index:
// Shift-F3 is 84 + 2 = 86.
constexpr uint8_t kF1 = 59, kShiftF1 = 84, kCtrlF1 = 94, kAltF1 = 104;
// F11 and F12 need bases of their own because their codes do not follow on from F10, which is 68
// when plain.
constexpr uint8_t kF11 = 133, kShiftF11 = 135, kCtrlF11 = 137, kAltF11 = 139;

// Plain and Ctrl scan codes of the cursor and editing keys, from Home on.
struct NavigationScan {
  // The entries must stay in the order of NamedKey from Home to Del, as they are found by
  // subtracting Home. Where a key has no Ctrl code, ctrl repeats plain.
  uint8_t plain;
  uint8_t ctrl;
};
constexpr std::array<NavigationScan, 10> kNavigation = {{
    {71, 119},  // Home
    {79, 117},  // End
    {72, 72},   // Up
    {80, 80},   // Down
    {75, 115},  // Left
    {77, 116},  // Right
    {73, 132},  // PgUp
    {81, 118},  // PgDn
    {82, 82},   // Ins
    {83, 83},   // Del
}};

// Alt scan codes of the letters A..Z.
constexpr std::array<uint8_t, 26> kAltLetter = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

}  // namespace

BiosKey BiosKeyFor(NamedKey key, uint8_t modifiers) noexcept {
  const auto index = static_cast<uint8_t>(key);
  const bool alt = modifiers & modifier::kAlt;
  const bool ctrl = modifiers & modifier::kCtrl;
  const bool shift = modifiers & modifier::kShift;
  // The range tests here and below depend on the order of NamedKey; a key inserted among them
  // would shift the codes.
  if (key <= NamedKey::F10) {
    const uint8_t base = alt ? kAltF1 : ctrl ? kCtrlF1 : shift ? kShiftF1 : kF1;
    return BiosKey::Extended(static_cast<uint8_t>(base + index));
  }
  if (key <= NamedKey::F12) {
    const uint8_t base = alt ? kAltF11 : ctrl ? kCtrlF11 : shift ? kShiftF11 : kF11;
    // F11 has index 10, so 10 is taken off again: Ctrl-F12 is 137 + 11 - 10 = 138.
    return BiosKey::Extended(static_cast<uint8_t>(base + index - 10));
  }
  if (key <= NamedKey::Del) {
    const NavigationScan& scan = kNavigation[index - static_cast<uint8_t>(NamedKey::Home)];
    // Alt wins over Ctrl and has no codes here, so Ctrl-Alt-Home is plain Home. Shift is ignored.
    return BiosKey::Extended(ctrl && !alt ? scan.ctrl : scan.plain);
  }
  switch (key) {
    // Shift-Tab has a scan code only when Shift is the sole modifier; every other combination is
    // the tab character.
    case NamedKey::Tab: return shift && !alt && !ctrl ? BiosKey::Extended(15) : BiosKey::Character(9);
    case NamedKey::Enter: return BiosKey::Character(13);
    case NamedKey::Backspace: return BiosKey::Character(8);
    default: return BiosKey::Character(27);
  }
}

std::optional<BiosKey> AltKeyFor(char32_t c) noexcept {
  // Small letters are folded first, so one table serves both cases.
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  if (c >= 'A' && c <= 'Z') return BiosKey::Extended(kAltLetter[c - 'A']);
  if (c >= '1' && c <= '9') return BiosKey::Extended(static_cast<uint8_t>(kF1 + (c - '1')));
  // The 0 key stands after 9 and so counts as the tenth: 59 + 9 = 68, the code of F10.
  if (c == '0') return BiosKey::Extended(kF1 + 9);
  return std::nullopt;
}

std::optional<BiosKey> BiosKeyForText(char32_t c, uint8_t modifiers) noexcept {
  if (modifiers & modifier::kAlt) {
    // A character without an Alt code goes on to the plain handling below. Ctrl is not looked at
    // once Alt is set.
    if (auto alt = AltKeyFor(c)) return alt;
  } else if (modifiers & modifier::kCtrl) {
    if (c >= 'a' && c <= 'z') return BiosKey::Character(static_cast<uint8_t>(c - 'a' + 1));
    if (c >= 'A' && c <= 'Z') return BiosKey::Character(static_cast<uint8_t>(c - 'A' + 1));
    // The control codes beyond the 26 letters. Ctrl-[ gives 27, the same character as Esc.
    switch (c) {
      case '[': return BiosKey::Character(27);
      case '\\': return BiosKey::Character(28);
      case ']': return BiosKey::Character(29);
      case '6': case '^': return BiosKey::Character(30);
      case '-': case '_': return BiosKey::Character(31);
      default: return std::nullopt;
    }
  }
  // Only a to z are raised; an accented letter goes to the code page as it came.
  if ((modifiers & modifier::kShift) && c >= 'a' && c <= 'z') c -= 'a' - 'A';
  if (c == 0) return std::nullopt;  // a 0 byte would read as an extended key
  if (c < 0x80) return BiosKey::Character(static_cast<uint8_t>(c));
  // From here on the character is outside ASCII, so its byte must be looked up.
  const auto byte = UnicodeToCp437(c);
  if (!byte || *byte == 0) return std::nullopt;
  return BiosKey::Character(*byte);
}

}  // namespace platform

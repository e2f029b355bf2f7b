#include "windowKeys.h"

#include "keyboardBuffer.h"

namespace platform {

uint8_t HeldBitOf(SDL_Scancode scancode) noexcept {
  switch (scancode) {
    case SDL_SCANCODE_RSHIFT: return held::kRightShift;
    case SDL_SCANCODE_LSHIFT: return held::kLeftShift;
    case SDL_SCANCODE_LCTRL: return held::kLeftCtrl;
    case SDL_SCANCODE_RCTRL: return held::kRightCtrl;
    case SDL_SCANCODE_LALT: return held::kLeftAlt;
    case SDL_SCANCODE_RALT: return held::kRightAlt;
    default: return 0;
  }
}

uint8_t ShiftFlagsOfHeld(uint8_t keys) noexcept {
  uint8_t flags = 0;
  if (keys & held::kRightShift) flags |= shift::kRightShift;
  if (keys & held::kLeftShift) flags |= shift::kLeftShift;
  if (keys & (held::kLeftCtrl | held::kRightCtrl)) flags |= shift::kCtrl;
  if (keys & (held::kLeftAlt | held::kRightAlt)) flags |= shift::kAlt;
  return flags;
}

uint8_t ModifiersOf(uint16_t mods) noexcept {
  uint8_t modifiers = 0;
  if (mods & KMOD_SHIFT) modifiers |= modifier::kShift;
  if (mods & KMOD_ALT) modifiers |= modifier::kAlt;
  if (mods & KMOD_CTRL) modifiers |= modifier::kCtrl;
  return modifiers;
}

std::optional<NamedKey> NamedKeyAt(SDL_Scancode scancode, uint16_t mods) noexcept {
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<NamedKey>(scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_HOME: return NamedKey::Home;
    case SDL_SCANCODE_END: return NamedKey::End;
    case SDL_SCANCODE_UP: return NamedKey::Up;
    case SDL_SCANCODE_DOWN: return NamedKey::Down;
    case SDL_SCANCODE_LEFT: return NamedKey::Left;
    case SDL_SCANCODE_RIGHT: return NamedKey::Right;
    case SDL_SCANCODE_PAGEUP: return NamedKey::PgUp;
    case SDL_SCANCODE_PAGEDOWN: return NamedKey::PgDn;
    case SDL_SCANCODE_INSERT: return NamedKey::Ins;
    case SDL_SCANCODE_DELETE: return NamedKey::Del;
    case SDL_SCANCODE_TAB: return NamedKey::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER: return NamedKey::Enter;
    case SDL_SCANCODE_BACKSPACE: return NamedKey::Backspace;
    case SDL_SCANCODE_ESCAPE: return NamedKey::Esc;
    default: break;
  }
  // The keypad types digits with Num Lock on (as text), and is the cursor
  // block without it; Shift turns it over for a moment, as on a PC.
  const bool digits = ((mods & KMOD_NUM) != 0) != ((mods & KMOD_SHIFT) != 0);
  if (digits) return std::nullopt;
  switch (scancode) {
    case SDL_SCANCODE_KP_7: return NamedKey::Home;
    case SDL_SCANCODE_KP_8: return NamedKey::Up;
    case SDL_SCANCODE_KP_9: return NamedKey::PgUp;
    case SDL_SCANCODE_KP_4: return NamedKey::Left;
    case SDL_SCANCODE_KP_6: return NamedKey::Right;
    case SDL_SCANCODE_KP_1: return NamedKey::End;
    case SDL_SCANCODE_KP_2: return NamedKey::Down;
    case SDL_SCANCODE_KP_3: return NamedKey::PgDn;
    case SDL_SCANCODE_KP_0: return NamedKey::Ins;
    case SDL_SCANCODE_KP_PERIOD: return NamedKey::Del;
    default: return std::nullopt;
  }
}

std::optional<BiosKey> BiosKeyOfPress(const SDL_Keysym& key) noexcept {
  // The keypad's cursor keys count without the Shift that turned them over.
  const bool keypad = key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_PERIOD;
  if (const auto named = NamedKeyAt(key.scancode, key.mod)) {
    uint8_t modifiers = ModifiersOf(key.mod);
    if (keypad) modifiers &= static_cast<uint8_t>(~modifier::kShift);
    return BiosKeyFor(*named, modifiers);
  }
  if (TextTaken(key.mod)) return std::nullopt;
  // SDL's key codes of printable keys are the characters they type.
  const SDL_Keycode code = key.sym;
  if (code <= 0 || code >= 0x110000 || code == SDLK_DELETE) return std::nullopt;
  return BiosKeyForText(static_cast<char32_t>(code), ModifiersOf(key.mod));
}

}  // namespace platform

// Keys pressed in the window to BIOS keys. A press is looked up by where the
// key sits (its SDL scan code) for the keys that type nothing, and by what it
// types (its key code in the desktop's layout) for letters, digits and signs
// held with Alt or Ctrl; typed text without Alt or Ctrl comes separately, as
// SDL's text input, so that the desktop's layout and dead keys apply.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

#include "biosKeys.h"

namespace platform {

// The modifier keys held, one bit a key. The shift flags follow these keys
// rather than SDL's modifier state, which on X can report both Shift keys
// for one.
namespace held {
inline constexpr uint8_t kRightShift = 1;
inline constexpr uint8_t kLeftShift = 2;
inline constexpr uint8_t kLeftCtrl = 4;
inline constexpr uint8_t kRightCtrl = 8;
inline constexpr uint8_t kLeftAlt = 16;
inline constexpr uint8_t kRightAlt = 32;
}  // namespace held

// The bit of a modifier key, by its place; 0 for any other key.
uint8_t HeldBitOf(SDL_Scancode scancode) noexcept;

// The BIOS shift flags (right Shift 1, left Shift 2, Ctrl 4, Alt 8) of the
// keys held: Ctrl and Alt while either of the two is.
uint8_t ShiftFlagsOfHeld(uint8_t heldKeys) noexcept;

// The xterm-numbered modifiers (biosKeys.h) of SDL's modifier state.
uint8_t ModifiersOf(uint16_t sdlModifiers) noexcept;

// The key that types nothing at this place on the keyboard: function,
// cursor and editing keys (the keypad's own when Num Lock is off), Tab,
// Enter, Backspace, Esc.
std::optional<NamedKey> NamedKeyAt(SDL_Scancode scancode, uint16_t sdlModifiers) noexcept;

// The BIOS key of a key press, if it gives one on its own: a named key with
// its modifiers, or a character key held with Alt or Ctrl. Modifier keys
// alone and plain typing give none (typing arrives as text).
std::optional<BiosKey> BiosKeyOfPress(const SDL_Keysym& key) noexcept;

// Whether typed text is taken under these modifiers: not while Alt or Ctrl
// is held, whose combinations the key press gives.
constexpr bool TextTaken(uint16_t sdlModifiers) noexcept { return (sdlModifiers & (KMOD_ALT | KMOD_CTRL)) == 0; }

}  // namespace platform

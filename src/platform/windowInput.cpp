#include "windowInput.h"

#include <string_view>

#include "cp437.h"
#include "windowKeys.h"

namespace platform {
namespace {

uint16_t ButtonBit(uint8_t sdlButton) noexcept {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

void Push(const BiosKey& key, KeyboardBuffer& keyboard) {
  if (key.IsExtended())
    keyboard.PushExtended(key.scanCode);
  else
    keyboard.PushCharacter(key.character);
}

}  // namespace

WindowInput::WindowInput(WindowSession& session) noexcept : session_(session) {
  SDL_StartTextInput();
  if (SDL_GetKeyboardFocus() == session_.Window()) session_.SetKeyboardGrab(true);
}

void WindowInput::Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  SDL_Event event;
  const bool any = timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  if (!any) return;
  do {
    if (Take(event, keyboard, mouse)) break;
  } while (SDL_PollEvent(&event) != 0);
}

bool WindowInput::Take(const SDL_Event& event, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      modifiers_ = key.mod;
      const bool flagsChanged = SetHeld(key.scancode, true, keyboard);
      const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
      if (enter && (key.mod & KMOD_ALT) && !(key.mod & (KMOD_CTRL | KMOD_SHIFT))) {
        if (!event.key.repeat) session_.ToggleFullScreen();
        return flagsChanged;
      }
      if (const auto bios = BiosKeyOfPress(key)) Push(*bios, keyboard);
      return flagsChanged;
    }
    case SDL_KEYUP:
      modifiers_ = event.key.keysym.mod;
      return SetHeld(event.key.keysym.scancode, false, keyboard);
    case SDL_TEXTINPUT:
      if (TextTaken(modifiers_)) TakeText(event.text.text, keyboard);
      return false;
    case SDL_MOUSEMOTION:
      ReportMouse(event.motion.x, event.motion.y, mouse);
      return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint16_t bit = ButtonBit(event.button.button);
      if (bit == 0) return false;
      buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? static_cast<uint16_t>(buttons_ | bit)
                                                   : static_cast<uint16_t>(buttons_ & ~bit);
      pointerKnown_ = false;  // a button change is always reported
      ReportMouse(event.button.x, event.button.y, mouse);
      return false;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      session_.MarkDamaged();
      return false;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: session_.SetKeyboardGrab(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          session_.SetKeyboardGrab(false);
          // Keys let go elsewhere never come back here as released.
          return SetHeld(SDL_SCANCODE_UNKNOWN, false, keyboard);
        case SDL_WINDOWEVENT_CLOSE: keyboard.PushClose(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: session_.MarkDamaged(); break;
        default: break;
      }
      return false;
    default: return false;
  }
}

void WindowInput::TakeText(const char* utf8, KeyboardBuffer& keyboard) {
  std::string_view text(utf8);
  while (!text.empty()) {
    const auto decoded = DecodeUtf8(text);
    if (!decoded) return;
    text.remove_prefix(static_cast<size_t>(decoded->length));
    if (const auto key = BiosKeyForText(decoded->codePoint, 0)) Push(*key, keyboard);
  }
}

bool WindowInput::SetHeld(SDL_Scancode scancode, bool down, KeyboardBuffer& keyboard) noexcept {
  if (scancode == SDL_SCANCODE_UNKNOWN) {
    held_ = 0;
  } else {
    const uint8_t bit = HeldBitOf(scancode);
    if (bit == 0) return false;
    held_ = down ? static_cast<uint8_t>(held_ | bit) : static_cast<uint8_t>(held_ & ~bit);
  }
  const uint8_t flags = ShiftFlagsOfHeld(held_);
  if (flags == keyboard.ShiftFlags()) return false;
  keyboard.SetShiftFlags(flags);
  return true;
}

void WindowInput::ReportMouse(int x, int y, MouseDriver& mouse) noexcept {
  const CellPosition cell = session_.CellUnder(x, y);
  if (pointerKnown_ && cell == pointer_) return;
  pointer_ = cell;
  pointerKnown_ = true;
  mouse.Report(buttons_, cell.column, cell.row);
}

}  // namespace platform

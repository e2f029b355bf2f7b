#include "consoleInput.h"

#include <array>

namespace platform {
namespace {

// The console's buttons as the mouse driver numbers them: left 1, right 2, middle 4.
uint16_t DriverButtons(DWORD state) {
  uint16_t buttons = 0;
  if (state & FROM_LEFT_1ST_BUTTON_PRESSED) buttons |= 1;
  if (state & RIGHTMOST_BUTTON_PRESSED) buttons |= 2;
  if (state & FROM_LEFT_2ND_BUTTON_PRESSED) buttons |= 4;
  return buttons;
}

}  // namespace

void ConsoleInput::ReadRecords() {
  DWORD waiting = 0;
  if (!::GetNumberOfConsoleInputEvents(input_, &waiting)) {
    exhausted_ = true;
    return;
  }
  std::array<INPUT_RECORD, 64> records{};
  while (waiting > 0) {
    DWORD got = 0;
    if (!::ReadConsoleInputW(input_, records.data(), static_cast<DWORD>(records.size()), &got) || got == 0) {
      exhausted_ = true;
      return;
    }
    waiting = got >= waiting ? 0 : waiting - got;
    for (DWORD i = 0; i < got; ++i) {
      const INPUT_RECORD& r = records[i];
      if (r.EventType == KEY_EVENT) {
        const KEY_EVENT_RECORD& k = r.Event.KeyEvent;
        DecodeConsoleKey({k.bKeyDown != 0, k.wRepeatCount, k.wVirtualKeyCode, k.wVirtualScanCode,
                          static_cast<char16_t>(k.uChar.UnicodeChar), k.dwControlKeyState},
                         keys_, events_);
      } else if (r.EventType == MOUSE_EVENT) {
        const MOUSE_EVENT_RECORD& m = r.Event.MouseEvent;
        if (m.dwEventFlags & (MOUSE_WHEELED | MOUSE_HWHEELED)) continue;
        events_.push_back(KeyEvent::Mouse(DriverButtons(m.dwButtonState), m.dwMousePosition.X + 1,
                                          m.dwMousePosition.Y + 1));
      }  // window size changes: the display asks the size on every frame
    }
  }
}

void ConsoleInput::Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  if (events_.empty() && !exhausted_) {
    const DWORD wait = ::WaitForSingleObject(input_, static_cast<DWORD>(timeoutMs < 0 ? 0 : timeoutMs));
    if (wait == WAIT_OBJECT_0) ReadRecords();
    else if (wait == WAIT_FAILED) exhausted_ = true;
  }
  if (!placement_->usable) {
    events_.clear();  // keys typed under the size notice change nothing
    return;
  }
  // A change of the buttons or of the shift flags ends the delivery, so a
  // program that polls them sees each one.
  size_t delivered = 0;
  while (delivered < events_.size()) {
    const KeyEvent& e = events_[delivered++];
    if (e.kind == KeyEventKind::Key) {
      if (e.key.IsExtended())
        keyboard.PushExtended(e.key.scanCode);
      else
        keyboard.PushCharacter(e.key.character);
    } else if (e.kind == KeyEventKind::ShiftFlags) {
      if (e.shiftFlags == keyboard.ShiftFlags()) continue;
      keyboard.SetShiftFlags(e.shiftFlags);
      break;
    } else if (e.kind == KeyEventKind::Mouse) {
      const uint16_t before = mouse.Status().buttons;
      mouse.Report(e.buttons, e.column - placement_->columnOffset, std::max(1, e.row - placement_->rowOffset));
      if (e.buttons != before) break;
    }
  }
  events_.erase(events_.begin(), events_.begin() + static_cast<long>(delivered));
}

}  // namespace platform

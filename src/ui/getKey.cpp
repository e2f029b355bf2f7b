#include "getKey.h"

#include "keyCodes.h"
#include "keyFromScreenWord.h"
#include "shiftDisplay.h"

namespace ui {
namespace {

constexpr uint16_t kLeftButtonAlone = 1;

// One poll of the mouse: notes the cell under it and, when a button is down,
// waits for all buttons to be up. Only the left button alone is a click.
bool PollMouse(Toolkit& tk) {
  platform::Terminal& m = tk.terminal;
  const platform::MouseStatus first = m.mouse.Status();
  tk.mouseColumn = static_cast<int16_t>(first.x / 8 + 1);
  tk.mouseRow = static_cast<int16_t>(first.y / 8 + 1);
  if (first.buttons == 0) return false;
  while (m.mouse.Status().buttons != 0) {
    // Nothing can release a button a finished source holds down.
    if (m.input == nullptr || m.input->Exhausted()) break;
    if (!m.keyboard.Waiting()) {
      m.WaitForInput(kKeyPollMs);
    } else {
      m.ShiftFlags();  // takes in what has arrived, keys already waiting or not
      if (tk.clock) tk.clock->Delay(kKeyPollMs);
    }
  }
  return first.buttons == kLeftButtonAlone;
}

KeyCode UpperCased(KeyCode k) { return k >= 'a' && k <= 'z' ? static_cast<KeyCode>(k - 32) : k; }

}  // namespace

KeyCode GetKey(Toolkit& tk) { return GetKeyUnless(tk, nullptr); }

KeyCode GetKeyUnless(Toolkit& tk, const std::function<bool()>& stopWaiting) {
  platform::Terminal& m = tk.terminal;
  const SavedLegendRows saved = SaveLegendRows(tk);
  if (tk.mousePresent) m.mouse.ShowPointer();
  uint8_t lastShown = 0;

  // One poll of the input per pass, in WaitForInput: a press taken in must
  // be seen by the mouse poll before a further poll can take in its release.
  m.Present();
  KeyCode k = 0;
  bool fromKeyboard = false;
  bool stopped = false;
  do {
    bool clicked = false;
    for (;;) {
      if (tk.shiftDisplayOn) RunShiftDisplay(tk, saved, lastShown);
      if (tk.mousePresent) clicked = PollMouse(tk);
      if (clicked || m.keyboard.Waiting()) break;
      if (stopWaiting && stopWaiting()) {
        stopped = true;
        break;
      }
      m.WaitForInput(kKeyPollMs);
      // A window's close stands until the exit question: one more Esc for
      // each dialogue that closes on the way there.
      if (!m.keyboard.Waiting() && m.keyboard.CloseRequested()) m.keyboard.PushClose();
    }
    if (stopped) break;
    fromKeyboard = !clicked;
    k = clicked ? MouseClickKey(tk) : m.ReadKeyByte();
  } while (k == key::kNothing);  // a click on no key name, or a typed 128

  if (tk.mousePresent) m.mouse.HidePointer();
  RestoreLegendRows(tk, saved);
  if (stopped) return key::kNothing;

  // The scan code of an extended key follows its 0. A click that gives 0
  // must not take a typed key's byte for one.
  if (fromKeyboard && k == 0 && m.keyboard.Waiting()) {
    const uint8_t s = m.keyboard.Read();
    return s < 128 ? static_cast<KeyCode>(128 + s) : s;
  }
  return UpperCased(k);
}

KeyCode MouseClickKey(Toolkit& tk) {
  if (tk.mouseRow >= 0 && tk.mouseRow <= 255 && tk.mouseRows.Contains(static_cast<KeyCode>(tk.mouseRow)))
    return KeyFromScreenWord(tk, tk.mouseColumn, tk.mouseRow);
  if (tk.mouseRows.Contains(255)) return key::kClick;
  return key::kNothing;
}

uint8_t ShiftState(Toolkit& tk) { return tk.terminal.ShiftFlags() & 0x0F; }

void LimitMouseRows(Toolkit& tk, int firstRow, int lastRow) {
  tk.terminal.mouse.SetVerticalLimits(static_cast<int16_t>((firstRow - 1) * 8), static_cast<int16_t>((lastRow - 1) * 8));
}

}  // namespace ui

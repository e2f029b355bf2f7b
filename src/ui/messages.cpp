#include "messages.h"

#include <string>

#include "keyCodes.h"
#include "screenOutput.h"
#include "waitForKey.h"

namespace ui {

void MessageWaitEsc(Toolkit& tk, std::string_view text) {
  text::Text shown(text);
  shown.Append(".  PRESS <Esc>");
  ShowMessage(tk, shown);
  tk.mouseRows = KeySet{25};
  // A default outside the set, so that Enter is refused like every other key.
  constexpr KeyCode kNoDefault = 1;
  WaitForKey(tk, kNoDefault, 0, 0, KeySet{key::kEsc});
}

void ReportDiskFull(Toolkit& tk) { MessageWaitEsc(tk, "DISK IS FULL, TRY SAVING FILE TO ANOTHER DISK"); }

}  // namespace ui

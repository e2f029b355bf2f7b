#include "askYesNo.h"

#include <string>

#include "boxes.h"
#include "getKey.h"
#include "savedScreen.h"
#include "screenOutput.h"

namespace ui {
namespace {
constexpr uint8_t kBlink = 128;
}

bool AskYesNo(Toolkit& tk, std::string_view question) {
  std::optional<SavedScreen> saved = SaveScreen(tk);
  if (!saved) return false;
  tk.mouseRows = KeySet{15, 25};

  text::Text shown(question);
  shown.Append(" ?");
  if (shown.Length() % 2 != 0) shown = text::Text(" " + shown.Str());
  const int h = static_cast<int>(shown.Length()) / 2;

  DrawBox(tk, 35 - h, 11, h + 45, 15, "Answer Y or N", tk.display.reverseAttr);
  WriteAt(tk, "Yes  No", 45, 15, tk.display.reverseAttr);  // mouse targets on the bottom edge
  WriteAt(tk, shown, 39 - h, 13, tk.display.brightAttr);
  WriteAt(tk, "N", h + 40, 13, static_cast<uint8_t>(tk.display.reverseAttr + kBlink));

  const bool yes = GetKey(tk) == 'Y';
  RestoreScreen(tk, saved);
  return yes;
}

}  // namespace ui

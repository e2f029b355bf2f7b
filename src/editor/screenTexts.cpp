// A screen's fixed texts on the screen.
#include "editor/screenTexts.h"

#include "ui/screenOutput.h"

namespace editor {

void ShowScreenTexts(ui::Toolkit& tk, const description::ScreenDef& screen) {
  for (const auto& text : screen.texts) {
    if (text.column == 0) {
      ui::WriteCentred(tk, text.text.View(), text.row, tk.display.reverseAttr);
    } else {
      ui::WriteAt(tk, text.text.View(), text.column, text.row, tk.display.reverseAttr);
    }
  }
}

}  // namespace editor

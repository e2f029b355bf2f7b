// The key legend's variable parts.
#include "keyLegend.h"

#include <string>

#include "ui/screenOutput.h"

namespace editor {

// Both legend rows are rewritten in full on each call, blanks included, because the screen shown
// before may have had alternatives or pages that this one lacks.
void ShowKeyLegend(EditorContext& ctx) {
  auto& tk = ctx.tk;
  const auto& screen = data::ScreenOf(ctx.data, ctx.data.currentScreen);
  // The first screen's F3 loads a data file; elsewhere it lists the choices.
  ui::WriteAt(tk, ctx.data.currentScreen == 1 ? "dir/load" : "choices ", 18, 24, tk.display.dimAttr);

  // With fewer than two alternatives F5 and F6 have nothing to step through. The 14 blanks cover
  // the eight characters of "F5-prev " and six of a label.
  if (screen.maxAlternatives < 2) {
    const std::string blanks(14, ' ');
    ui::WriteLegend(tk, blanks, 27, 24, false);
    ui::WriteLegend(tk, blanks, 27, 25, false);
  } else {
    const std::string label(screen.alternativeLabel.View());
    ui::WriteLegend(tk, "F5-prev " + label, 27, 24, false);
    ui::WriteLegend(tk, "F6-next " + label, 27, 25, false);
  }

  // Esc stays at columns 78 to 80 in both forms, since each row 25 text is 11 characters long from
  // column 70.
  if (screen.maxPages < 2) {
    ui::WriteLegend(tk, "  Ctrl  Alt", 70, 24, false);
    ui::WriteLegend(tk, "        Esc", 70, 25, false);
  } else {
    ui::WriteLegend(tk, "PgUp-" + std::string(screen.pageLabel.View()), 70, 24, false);
    ui::WriteLegend(tk, "PgDn-   Esc", 70, 25, false);
  }

  ShowNextScreenKey(tk, tk.display.dimAttr);
}

void ShowNextScreenKey(ui::Toolkit& tk, uint8_t attr) { ui::WriteAt(tk, "next screen", 45, 25, attr); }

}  // namespace editor

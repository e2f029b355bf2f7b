#include "runCalculator.h"

#include "evaluateFormula.h"
#include "ui/boxes.h"
#include "ui/editLine.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace calc {
namespace {

constexpr int kEntryColumn = 4;
constexpr int kEntryRow = 22;
constexpr int kEntryWidth = 74;

}  // namespace

void RunCalculator(ui::Toolkit& tk, text::CountedString<80>& value) {
  tk.shiftDisplayOn = false;
  const text::CountedString<80> before = value;
  auto saved = ui::SaveScreen(tk);
  if (!saved) {
    tk.shiftDisplayOn = true;
    return;
  }
  value = "";

  ui::DrawBox(tk, 1, 20, 80, 24, "Calculator", tk.display.dimAttr);
  ui::ClearLine(tk, 25);
  ui::WriteCentred(tk, "Enter Formula and Press Enter.  + - * / ( ) ^", 25, tk.display.brightAttr);
  ui::ShowEscMark(tk);

  const ui::KeySet endKeys{ui::key::kEnter, ui::key::kEsc};
  ui::KeyCode key = 0;
  for (;;) {
    value = ui::EditLine(tk, value.View(), kEntryWidth, kEntryColumn, kEntryRow, key, endKeys,
                         static_cast<int>(value.Length()) + 1)
                .View();
    if (key == ui::key::kEsc && value.Empty()) {
      value = before;
      break;
    }
    if (const auto result = EvaluateFormula(value.View())) {
      value = result->View();
      break;
    }
    ui::ShowMessage(tk, "Invalid Formula");
    if (key == ui::key::kEsc) break;
  }

  ui::RestoreScreen(tk, saved);
  tk.shiftDisplayOn = true;
}

}  // namespace calc

// The check of all input, as F10 shows it.
#include "checkAllInput.h"

#include <string>

#include "check/inputCheck.h"
#include "data/pagePacking.h"
#include "inputRulesWindow.h"
#include "statusLine.h"
#include "ui/screenOutput.h"

namespace editor {

bool CheckAllInput(EditorContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  ui::ShowPrompt(tk, "Editing...");
  const bool metricUnits = ctx.root.Get(root::RootBlock::metricUnits) != 0;
  const auto fault = check::FirstInputFault(ctx.data, metricUnits, [&tk](int page) {
    ui::WriteAt(tk, std::string(1, static_cast<char>(page)), 45, ui::kMessageLine, tk.display.reverseAttr);
  });
  if (!fault) return false;

  auto& data = ctx.data;
  data::Alternative* failing = data::AlternativeAt(data, fault->screen, fault->alternative);
  if (fault->rules) {
    // The tone and an empty message line; the window shows the page's values.
    ui::ShowMessage(tk, "");
    data::UnpackPage(*data::PageAt(*failing, fault->page), data.values);
    ShowInputRules(tk, data::ScreenOf(data, fault->screen), data.values, *fault->rules, data.currentField);
  } else {
    // Pending for the field editor, which shows it when it next runs.
    ctx.root.Set(root::RootBlock::message, fault->message);
    data.currentField = fault->field;
  }
  data.currentScreen = fault->screen;
  data.currentAlternative = fault->alternative;
  failing->currentPage = fault->page;
  data::Alternative* alternative = nullptr;
  data::Page* page = nullptr;
  ShowScreen(ctx, data.currentScreen, alternative, page);
  return true;
}

}  // namespace editor

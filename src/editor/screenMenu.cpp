#include "screenMenu.h"

#include <string>
#include <vector>

#include "text/numberText.h"
#include "text/stringList.h"
#include "ui/chooseFromList.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace editor {

int ScreenMenu(ui::Toolkit& tk, const data::InputData& data) {
  text::ClearList(tk.list);
  auto saved = ui::SaveScreen(tk);
  if (!saved) return 0;
  ui::ClearLine(tk, 24);
  // An entry dropped for lack of memory must not shift the screens after it.
  std::vector<int> screenOfEntry;
  for (int n = 1; n <= static_cast<int>(data.screens.size()); ++n) {
    const auto& screen = data::ScreenOf(data, n);
    std::string entry = text::FormatNumberPadded(text::Real6::Of(screen.screenNumber), 2, 0).Str() + ". ";
    if (!screen.texts.empty()) entry += screen.texts.front().text.View();
    text::AddToList(tk.list, tk.heap, entry);
    if (tk.list.Count() > static_cast<int>(screenOfEntry.size())) screenOfEntry.push_back(n);
  }
  ui::KeyCode key = 0;
  const int chosen = ui::ChooseFromList(tk, key, "SELECT SCREEN MENU", "MOVE TO DESIRED SCREEN AND PRESS F3", 20, 14, 1,
                                        64, ui::KeySet{ui::key::kF3}, false);
  ui::RestoreScreen(tk, saved);
  if (key == ui::key::kEsc || chosen < 1) return 0;
  return screenOfEntry[static_cast<size_t>(chosen - 1)];
}

}  // namespace editor

// The delete, copy and insert menus and the page-number box.
#include "dataMenus.h"

#include <optional>
#include <string>
#include <vector>

#include "data/dataCopies.h"
#include "data/dataDeletions.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"
#include "commandKeys.h"
#include "ui/askYesNo.h"
#include "ui/boxes.h"
#include "ui/descriptionBox.h"
#include "ui/editLine.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "text/numberText.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "text/textRoutines.h"
#include "ui/waitForKey.h"

namespace editor {
namespace {

namespace k = ui::key;

// The flag shown governs the drawing only. The key of a hidden line is still in Menu.keys and ends
// the wait, so the code after RunMenu meets it too.
struct MenuLine {
  int row = 0;
  std::string text;
  bool shown = true;
};

struct Menu {
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string_view title;
  int column = 0;
  std::vector<MenuLine> lines;
  ui::KeySet mouseRows;
  ui::KeySet keys;
};

// The shared frame; the key chosen, with the screen still covered (the
// caller restores it), or nothing when the screen could not be saved.
std::optional<ui::KeyCode> RunMenu(ui::Toolkit& tk, const Menu& menu, std::optional<ui::SavedScreen>& saved) {
  // Saved before anything is drawn and handed back through the parameter, so a caller can act
  // while the menu still covers the screen and restore afterwards. If saving fails, nothing has
  // been drawn and the caller simply returns.
  saved = ui::SaveScreen(tk);
  if (!saved) return std::nullopt;
  ui::ShowPrompt(tk, "");
  ui::ClearLine(tk, 24);
  ui::ClearLine(tk, 25);
  ui::WriteCentred(tk, "press desired function key", 25, tk.display.brightAttr);
  ui::ShowEscMark(tk);
  ui::DrawBox(tk, menu.left, menu.top, menu.right, menu.bottom, menu.title, tk.display.reverseAttr);
  for (const MenuLine& line : menu.lines)
    if (line.shown)
      ui::WriteLegend(tk, line.text, static_cast<uint8_t>(menu.column), static_cast<uint8_t>(line.row), false);
  tk.mouseRows = menu.mouseRows;
  // Enter stands for key 0, which no menu accepts.
  return ui::WaitForKey(tk, 0, 0, 0, menu.keys);
}

const description::ScreenDef& CurrentScreen(const EditorContext& ctx) {
  return data::ScreenOf(ctx.data, ctx.data.currentScreen);
}

data::Alternative* CurrentAlternative(EditorContext& ctx) {
  return data::ShownAlternative(ctx.data, ctx.data.currentScreen);
}

bool CopyDefaults(const EditorContext& ctx) { return ctx.Description().copyDefaultData != 0; }

std::string Label(const description::LabelText& label) { return std::string(label.View()); }

void ShowSectionDeleted(ui::Toolkit& tk) {
  ui::DescriptionLines lines;
  lines[1] = "The current section has been deleted.  The data for this section";
  lines[2] = "will still be displayed, and can be restored by modifying any of";
  lines[3] = "the data within this section.";
  ui::ShowDescriptionBox(tk, lines, "", 1);
  ui::ShowEscMark(tk);
  // Keys other than Esc are read and dropped, so the notice stays until it is acknowledged.
  while (ui::GetKey(tk) != k::kEsc) {
  }
}

}  // namespace

void DeleteDataMenu(EditorContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const auto& screen = CurrentScreen(ctx);
  // A description with a single section gets no F9 line, and the box then ends one row higher, at
  // 15 instead of 16.
  const bool sections = ctx.Description().sectionCount >= 2;
  Menu menu{.left = 22, .top = 8, .right = 63, .bottom = sections ? 16 : 15, .title = "DELETE DATA MENU",
            .column = 24,
            .lines = {{10, "F1 - erase data on current screen"},
                      {11, "F3 - delete current " + Label(screen.pageLabel), screen.maxPages > 1},
                      {12, "F5 - delete current " + Label(screen.alternativeLabel), screen.maxAlternatives > 1},
                      {13, "F7 - clear all input data"},
                      {14, "F9 - delete current section", sections}},
            .mouseRows = {}, .keys = {k::kEsc, k::kF1, k::kF3, k::kF5, k::kF7, k::kF9}};
  menu.mouseRows.AddRange(10, 16);
  menu.mouseRows.Add(25);
  std::optional<ui::SavedScreen> saved;
  const auto key = RunMenu(tk, menu, saved);
  if (!key) return;
  // Handled before the screen is restored, so that the notice appears over the menu. With one
  // section, or in alternative 1, F9 only closes the menu.
  if (*key == k::kF9 && sections && ctx.data.currentAlternative > 1) {
    data::DeleteCurrentSection(ctx.data);
    ShowSectionDeleted(tk);
  }
  // The redraws below must come after this, or the saved picture would cover them. After F9 none
  // follows, and the data stays on view as the notice says.
  ui::RestoreScreen(tk, saved);

  // Looked up after the section deletion, so the pointer is taken from the data as it stands then;
  // it can be null, which F1 and F3 test.
  data::Alternative* alternative = CurrentAlternative(ctx);
  switch (*key) {
    case k::kF1:
      // The page itself stays in the alternative and only its text goes. With no page to show,
      // nothing is erased and dataChanged keeps its value.
      if (data::Page* page = alternative ? data::ShownPage(*alternative) : nullptr) {
        page->ClearText();
        ctx.data.dataChanged = true;
      }
      RedrawCurrentData(ctx);
      break;
    case k::kF3:
      if (alternative) data::DeleteCurrentPage(ctx.data, *alternative);
      RedrawCurrentData(ctx);
      break;
    case k::kF5:
      data::DeleteCurrentAlternative(ctx.data, CopyDefaults(ctx));
      ShowCurrentScreen(ctx);
      break;
    case k::kF7:
      // The only line of this menu that asks first; No leaves data and screen as they were.
      if (ui::AskYesNo(tk, "Delete all input data")) {
        data::ClearAllInputData(ctx.data, CopyDefaults(ctx));
        ShowCurrentScreen(ctx);
      }
      break;
    default: break;
  }
}

void CopyDataMenu(EditorContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const auto& screen = CurrentScreen(ctx);
  const Menu menu{.left = 17, .top = 9, .right = 66, .bottom = 14, .title = "COPY DATA MENU", .column = 20,
                  .lines = {{11, "F1 - copy data from previous " + Label(screen.pageLabel), screen.maxPages > 1},
                            {12, "F3 - copy data from previous " + Label(screen.alternativeLabel),
                             screen.maxAlternatives > 1}},
                  .mouseRows = {11, 12, 25}, .keys = {k::kEsc, k::kF1, k::kF3}};
  std::optional<ui::SavedScreen> saved;
  const auto key = RunMenu(tk, menu, saved);
  if (!key) return;
  ui::RestoreScreen(tk, saved);
  data::Alternative* alternative = CurrentAlternative(ctx);
  bool copied = false;
  // Page 1 and alternative 1 have nothing before them to copy from, so there the keys only close
  // the menu.
  if (*key == k::kF1 && alternative && alternative->currentPage >= 2) {
    data::CopyPreviousPageData(ctx.data, *alternative, alternative->currentPage);
    copied = true;
  } else if (*key == k::kF3 && ctx.data.currentAlternative >= 2) {
    data::CopyPreviousAlternativeData(ctx.data);
    copied = true;
  }
  // Only after a real copy, since the section now holds changed data. The new values are drawn by
  // the caller.
  if (copied) data::MarkSectionInUse(ctx.data, ctx.data.currentAlternative);
}

void InsertDataMenu(EditorContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const auto& screen = CurrentScreen(ctx);
  const Menu menu{.left = 24, .top = 9, .right = 62, .bottom = 14, .title = "INSERT NEW DATA MENU", .column = 27,
                  .lines = {{11, "F1 - insert a new " + Label(screen.pageLabel), screen.maxPages > 1},
                            {12, "F3 - insert a new " + Label(screen.alternativeLabel), screen.maxAlternatives > 1}},
                  .mouseRows = {11, 12, 25}, .keys = {k::kEsc, k::kF1, k::kF3}};
  std::optional<ui::SavedScreen> saved;
  const auto key = RunMenu(tk, menu, saved);
  if (!key) return;
  ui::RestoreScreen(tk, saved);
  data::Alternative* alternative = CurrentAlternative(ctx);
  // A new page fits only below the screen's limit: with maxPages 10, F1 still works at 9 pages and
  // does nothing at 10.
  if (*key == k::kF1 && alternative && alternative->PageCount() < screen.maxPages) {
    // A local copy, so currentPage changes only when AddPage reports success.
    int page = alternative->currentPage;
    if (data::AddPage(ctx.data, ctx.data.currentScreen, *alternative, page, CopyDefaults(ctx), true)) {
      alternative->currentPage = page;
      ctx.data.dataChanged = true;
    }
  } else if (*key == k::kF3 && ctx.data.alternativeCount < screen.maxAlternatives) {
    if (data::AddAlternative(ctx.data, CopyDefaults(ctx), true)) ctx.data.dataChanged = true;
    ShowCurrentScreen(ctx);
  }
}

void SelectPageNumber(EditorContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  data::Alternative* alternative = CurrentAlternative(ctx);
  if (alternative == nullptr) return;
  auto saved = ui::SaveScreen(tk);
  if (!saved) return;
  const auto& screen = CurrentScreen(ctx);
  const std::string label = " " + text::TrimRight(text::Capitalise(screen.pageLabel.View()), ' ').Str() + " ";
  const auto number = [](int n, int width) { return text::FormatNumber(text::Real6::Of(n), width, 0).Str(); };
  ui::ShowPrompt(tk, "Select a new" + label + "number (1-" + number(alternative->PageCount(), 3) + ")");
  ui::ClearLine(tk, 24);
  ui::ClearLine(tk, 25);
  ui::ShowEscMark(tk);
  ui::DrawBox(tk, 26, 10, 57, 14, "SELECT NEW" + text::UpperCase(label).Str() + "NUMBER", tk.display.reverseAttr);
  ui::WriteAt(tk, label + "number : " + number(alternative->currentPage, 10), 38 - static_cast<int>(label.size()), 12,
              tk.display.brightAttr);

  std::string entered = number(alternative->currentPage, 10);
  int chosen = 0;
  do {
    ui::WriteAt(tk, "    ", 47, 12, tk.display.brightAttr);
    ui::KeyCode last = 0;
    entered = ui::EditLine(tk, entered, 4, 47, 12, last, ui::KeySet{k::kEnter, k::kEsc}, 1).Str();
    if (last == k::kEsc) {
      ui::RestoreScreen(tk, saved);
      return;
    }
    const text::Real6 value = text::TextToNumber(entered);
    const double n = value == text::InvalidNumber ? 0 : value.ToDouble();
    chosen = n >= 1 && n < alternative->PageCount() + 1 ? static_cast<int>(n) : 0;
  } while (chosen == 0);
  alternative->currentPage = chosen;
  ui::RestoreScreen(tk, saved);
}

}  // namespace editor

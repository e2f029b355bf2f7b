#include "markSelections.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "exportFiles.h"
#include "selectionList.h"
#include "text/stringList.h"
#include "ui/boxes.h"
#include "ui/chooseFromList.h"
#include "ui/console.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace exports {
namespace {

namespace key = ui::key;

constexpr ui::ListBox kListBox{1, 3, 80, 19};
// The header lines stand on rows 2 and 3, so the entries begin below them.
constexpr int kFirstRow = 4;

// Writes the position itself with a sign: three entries become -1, -2, -3 when marked. This relies
// on the list being in file order, where entry p is selection p.
void MarkAll(ui::Toolkit& tk, bool marked) {
  for (int p = 1; p <= tk.list.Count(); ++p) tk.list.Order(p) = static_cast<int16_t>(marked ? -p : p);
}

void Mark(ui::Toolkit& tk, int position, bool marked) {
  // The sign is dropped first, so marking twice does no harm: -5 becomes 5 and then -5 again.
  const int n = std::abs(tk.list.Order(position));
  tk.list.Order(position) = static_cast<int16_t>(marked ? -n : n);
}

bool AnyMarked(const ui::Toolkit& tk) {
  for (int n = 1; n <= tk.list.Count(); ++n)
    if (IsMarked(tk, n)) return true;
  return false;
}

void DrawDialogue(ui::Toolkit& tk, const SelectionListHeader& header) {
  ui::DrawBox(tk, 1, 1, 80, 19, "MARK SELECTIONS TO BE PASSED TO TAV", tk.display.reverseAttr);
  ui::WriteAt(tk, header.first, 4, 2, tk.display.dimAttr);
  ui::WriteAt(tk, header.second, 4, 3, tk.display.dimAttr);
  ui::WriteAt(tk, "The TAV FLAG was set to (Y)es.  Mark the selections to be passed to TAV.", 1, 21,
              tk.display.brightAttr);
  ui::WriteLegend(tk, "F2-mark  F3-unmark  M-mark all selections  U-unmark all selections", 0, 23, true);
  ui::WriteLegend(tk, "F9-view output  Esc-exit without passing selections to tav", 0, 24, true);
  ui::WriteLegend(tk, "\x18 \x19 Home End PgUp PgDn-move  F10-pass marked selections to tav then exit", 1, 25, true);
}

// Until Esc or F10; the key that ended it.
ui::KeyCode RunList(ui::Toolkit& tk, const SelectionDialogue& dialogue) {
  const ui::KeySet accepted{key::kClick, key::kEsc, 'M', 'U', key::kF2, key::kF3, key::kF9, key::kF10,
                            key::kHome, key::kUp, key::kPgUp, key::kEnd, key::kDown, key::kPgDn};
  ui::ListBar bar{1, kFirstRow};
  ui::DrawListPage(tk, bar.current, bar.row, kListBox);
  ui::KeyCode k = 0;
  do {
    tk.mouseRows = ui::KeySet{255};
    for (int row = 19; row <= 25; ++row) tk.mouseRows.Add(static_cast<ui::KeyCode>(row));
    ui::DrawListEntry(tk, bar.current, bar.row, tk.display.barAttr, kListBox);
    k = ui::WaitForKey(tk, 1, 0, 0, accepted);
    ui::DrawListEntry(tk, bar.current, bar.row, tk.display.brightAttr, kListBox);
    bool redraw = ui::MoveInList(tk, k, bar, kListBox, false);
    switch (k) {
      case 'M':
      case 'U':
        MarkAll(tk, k == 'M');
        bar = ui::ListBar{1, kFirstRow};
        redraw = true;
        break;
      case key::kF2: Mark(tk, bar.current, true); break;
      case key::kF3: Mark(tk, bar.current, false); break;
      case key::kF9:
        if (dialogue.viewRunOutput) dialogue.viewRunOutput();
        break;
      default: break;
    }
    if (redraw) ui::DrawListPage(tk, bar.current, kFirstRow, kListBox);
  } while (k != key::kEsc && k != key::kF10);
  return k;
}

}  // namespace

void MarkSelections(ui::Toolkit& tk, platform::DosFileSystem& files, const SelectionDialogue& dialogue) {
  const std::string& listPath = dialogue.listFile;
  if (!ui::FileExists(files, listPath)) return;
  std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
  if (!saved) return;

  ui::ClearScreen(tk);
  if (dialogue.enterDataDirectory) dialogue.enterDataDirectory();
  const bool shiftDisplayWasOn = tk.shiftDisplayOn;
  tk.shiftDisplayOn = false;

  ExportSlots slots;
  SelectionListHeader header;
  bool keepList = false;
  text::ClearList(tk.list);
  if (!LoadSelectionList(tk, files, listPath, slots, header)) text::ClearList(tk.list);
  if (tk.list.Count() > 0) {
    tk.list.ResetOrder();
    DrawDialogue(tk, header);
    if (RunList(tk, dialogue) == key::kF10 && AnyMarked(tk))
      keepList = !WriteExportFiles(tk, files, listPath, slots).written;
  }

  // A list whose exports failed stays for the next start to offer again.
  if (!keepList) (void)files.Delete(listPath);
  text::ClearList(tk.list);
  tk.shiftDisplayOn = shiftDisplayWasOn;
  ui::RestoreScreen(tk, saved);
}

}  // namespace exports

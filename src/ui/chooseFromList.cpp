#include "chooseFromList.h"

#include <cstdlib>
#include <string>

#include "boxes.h"
#include "getKey.h"
#include "keyCodes.h"
#include "screenOutput.h"
#include "waitForKey.h"
#include "text/listSort.h"

namespace ui {
namespace {

constexpr char kUpArrow = '\x18';
constexpr char kDownArrow = '\x19';
constexpr char kHorizontal = '\xCD';
constexpr KeyCode kNoDefault = 1;  // so that Enter is refused unless 1 is an exit key

bool Exists(const Toolkit& tk, int position) { return position >= 1 && position <= tk.list.Count(); }

}  // namespace

void DrawListEntry(Toolkit& tk, int position, int row, uint8_t attr, const ListBox& box) {
  if (!Exists(tk, position)) return;
  std::string_view text = tk.list.Entry(std::abs(tk.list.Order(position)));
  const auto first = text.empty() ? uint8_t{1} : static_cast<uint8_t>(text.front());
  if ((first == 0 || first == 255) && attr == tk.display.brightAttr) attr = tk.display.dimAttr;
  while (!text.empty() && text.front() == '\0') text.remove_prefix(1);
  while (!text.empty() && static_cast<uint8_t>(text.front()) == 255) text.remove_prefix(1);
  const bool marked = tk.list.Order(position) < 0;
  std::string shown = (marked ? ">" : " ") + std::string(text) + (marked ? "<" : " ");
  // A longer text would overwrite the frame and run on into the next row.
  const int inside = box.right - 1 - (box.left + 2) + 1;
  if (inside <= 0) return;
  if (shown.size() > static_cast<size_t>(inside)) shown.resize(static_cast<size_t>(inside));
  WriteAt(tk, shown, box.left + 2, row, attr);
}

void DrawListPage(Toolkit& tk, int position, int row, const ListBox& box) {
  ClearArea(tk, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
  const int m = (box.right - box.left) / 2 + box.left - 5;
  WriteAt(tk, std::string(10, kHorizontal), m, box.bottom, tk.display.reverseAttr);
  if (position > 1) WriteAt(tk, std::string(" ") + kUpArrow + " more ", m, box.bottom, tk.display.brightAttr);
  int p = position;
  for (int r = row; Exists(tk, p) && r < box.bottom; ++r, ++p) DrawListEntry(tk, p, r, tk.display.brightAttr, box);
  if (Exists(tk, p)) WriteAt(tk, std::string(" more ") + kDownArrow + " ", m + 2, box.bottom, tk.display.brightAttr);
}

// Returns true when the page must be redrawn, with bar.current as its first entry and the bar on
// the first row.
bool MoveInList(Toolkit& tk, KeyCode& key, ListBar& bar, const ListBox& box, bool mouseSelects) {
  const int count = tk.list.Count();
  const int firstRow = box.top + 1;
  bool newPage = false;
  switch (key) {
    case key::kClick: {
      // With the bar on entry 7 in row 5, a click in row 8 means entry 10. A row below the last
      // entry gives a number above count and is ignored.
      const int clicked = bar.current - (bar.row - tk.mouseRow);
      if (tk.mouseRow >= firstRow && tk.mouseRow <= box.bottom - 1 && clicked >= 1 && clicked <= count) {
        bar.current = clicked;
        bar.row = tk.mouseRow;
        // The click then counts as F3, which ends the caller's loop if F3 is one of its exit keys;
        // otherwise it just moves the bar.
        if (mouseSelects) key = key::kF3;
      }
      break;
    }
    case key::kUp:
      if (bar.current > 1) {
        --bar.current;
      } else {
        // Up from the first entry wraps round to the last, as Down does from the last to the
        // first.
        bar.current = count;
        newPage = true;
      }
      if (bar.row > firstRow)
        --bar.row;
      else
        newPage = true;
      break;
    case key::kDown:
      if (bar.current < count) {
        ++bar.current;
      } else {
        bar.current = 1;
        newPage = true;
      }
      if (bar.row < box.bottom - 1)
        ++bar.row;
      else
        newPage = true;
      break;
    case key::kHome:
      if (bar.current > 1) {
        bar.current = 1;
        newPage = true;
      }
      break;
    case key::kPgUp:
      if (bar.current > 1) {
        // Taking off the bar's distance from the first row gives the page's top entry, and the
        // move is one height from there. At entry 20 in the third row with a height of 17 the top
        // is 18, so this gives 1 and PgDn gives 35.
        bar.current = bar.current - box.Height() - (bar.row - firstRow);
        if (bar.current < 1 || bar.current > count) bar.current = 1;
        newPage = true;
      }
      break;
    case key::kEnd:
      if (bar.current < count) {
        // The last entry then stands alone at the top of its page.
        bar.current = count;
        newPage = true;
      }
      break;
    case key::kPgDn:
      if (bar.current < count) {
        bar.current = bar.current + box.Height() - (bar.row - firstRow);
        if (bar.current > count) bar.current = count;
        newPage = true;
      }
      break;
    default:
      break;
  }
  if (newPage) bar.row = firstRow;
  return newPage;
}

int ChooseFromList(Toolkit& tk, KeyCode& key, std::string_view title, std::string_view prompt, int height,
                   int left, int top, int right, const KeySet& exitKeys, bool sorted) {
  const bool shiftDisplayWasOn = tk.shiftDisplayOn;
  tk.shiftDisplayOn = false;

  tk.list.ResetOrder();
  if (sorted) text::SortListOrder(tk.list);

  const ListBox box{left, top, right, top + height + 1};
  tk.mouseRows = KeySet{255};
  for (int r = box.bottom; r <= 25; ++r) tk.mouseRows.Add(static_cast<KeyCode>(r));

  DrawBox(tk, box.left, box.top, box.right, box.bottom, title, tk.display.reverseAttr);
  if (!prompt.empty()) ShowPrompt(tk, prompt);

  std::string legend{kUpArrow, ' ', kDownArrow};
  legend += " Home End PgUp PgDn-move  ";
  if (exitKeys.Contains(key::kF3)) legend += "F3-select choice";
  WriteLegend(tk, legend, 1, 25, true);
  ShowEscMark(tk);

  KeySet accepted{key::kClick, key::kEsc, key::kHome, key::kUp, key::kPgUp, key::kEnd, key::kDown, key::kPgDn,
                  key::kCtrlF1};
  for (int k = 0; k <= 255; ++k)
    if (exitKeys.Contains(static_cast<KeyCode>(k))) accepted.Add(static_cast<KeyCode>(k));

  ListBar bar{1, box.top + 1};
  DrawListPage(tk, bar.current, bar.row, box);
  do {
    DrawListEntry(tk, bar.current, bar.row, tk.display.barAttr, box);
    key = WaitForKey(tk, kNoDefault, 0, 0, accepted);
    DrawListEntry(tk, bar.current, bar.row, tk.display.brightAttr, box);
    if (MoveInList(tk, key, bar, box, true)) DrawListPage(tk, bar.current, box.top + 1, box);
  } while (key != key::kEsc && !exitKeys.Contains(key));

  tk.shiftDisplayOn = shiftDisplayWasOn;
  if (!Exists(tk, bar.current)) return 0;
  return tk.list.Order(bar.current);
}

}  // namespace ui

// The paged choice list over the shared string list, in a box, moved with
// the keyboard or the mouse. Its pieces (drawing an entry, a page, moving the
// bar) serve other lists that handle their own keys.
#pragma once

#include <string_view>

#include "keySet.h"
#include "toolkit.h"

namespace ui {

// The box of a list: entries on rows top + 1 to bottom - 1, scroll marks on
// the bottom edge.
struct ListBox {
  int left = 1;
  int top = 1;
  int right = 80;
  int bottom = 3;
  int Height() const noexcept { return bottom - top - 1; }
};

// The bar: the position in the order array and the screen row it is on.
struct ListBar {
  int current = 1;
  int row = 2;
};

// Entry |order[position]| on row: markers 0 and 255 dim and not shown, a
// marked entry (negative order) between ">" and "<"; cut at the box's inside.
void DrawListEntry(Toolkit& tk, int position, int row, uint8_t attr, const ListBox& box);
// Clears the box, draws its scroll marks and the entries from position on.
void DrawListPage(Toolkit& tk, int position, int row, const ListBox& box);
// Applies a move key to the bar; true when a new page is to be drawn (the bar
// is then on the first row). A click (key 0) on an entry moves the bar there
// and, when mouseSelects, turns the key into F3.
bool MoveInList(Toolkit& tk, KeyCode& key, ListBar& bar, const ListBox& box, bool mouseSelects);

// Shows the string list until Esc or an exit key, which key then holds.
// Returns the number of the entry under the bar (0 for an empty list).
int ChooseFromList(Toolkit& tk, KeyCode& key, std::string_view title, std::string_view prompt, int height,
                   int left, int top, int right, const KeySet& exitKeys, bool sorted);

}  // namespace ui

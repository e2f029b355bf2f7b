// The menus that change the shape of the input data rather than its values:
// delete (Alt-D), copy (Alt-C), insert (Alt-I), and the choice of a page by
// its number (Alt-P). Each works on the current screen, its alternative and
// page; every menu is silent when the screen cannot be saved for it.
#pragma once

#include "editorContext.h"

namespace editor {

// F1 erases the current page's values, F3 deletes the page, F5 the current
// alternative of the whole input, F7 all input data (after a question), F9
// the current section's data of the current alternative (from alternative 2
// on, with several sections). Draws what changed.
void DeleteDataMenu(EditorContext& ctx);
// F1 copies the previous page into the current one, F3 the previous
// alternative into the current one over the section; the section is then in
// use. The caller draws the data again.
void CopyDataMenu(EditorContext& ctx);
// F1 inserts a page in front of the current one (the new page is current),
// F3 an alternative in front of the current one (then the screen is shown).
// The caller draws the data again.
void InsertDataMenu(EditorContext& ctx);
// Asks for a page number from 1 to the page count and makes that page
// current; Esc keeps the page. The caller shows the screen again.
void SelectPageNumber(EditorContext& ctx);

}  // namespace editor

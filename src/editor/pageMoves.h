// Moving to the next or previous page and alternative, as the command keys
// do; past the last one a new one may be added, after a question unless the
// user's options add it automatically.
#pragma once

#include "data/inputData.h"
#include "ui/toolkit.h"

namespace editor {

// On the last page of the alternative (and below the screen's maxPages)
// asks "ADD A NEW " and the page label, unless autoAddPages; a page added
// this way starts with the default values when the description says so, and
// holds those of the page before it with copyPreviousData.
void NextPage(ui::Toolkit& tk, data::InputData& data, int screenNumber, data::Alternative& alternative);
void PreviousPage(data::Alternative& alternative);
// The next alternative of the screen, or past the last one, when the screen
// can take part in one more, a new one ("ADD A NEW " and the alternative
// label, unless autoAddPages); with copyPreviousData it receives the previous
// alternative's data of the current section, which is then in use.
void NextAlternative(ui::Toolkit& tk, data::InputData& data, int screenNumber);
void PreviousAlternative(data::InputData& data, int screenNumber);

}  // namespace editor

// F10's check of all input before the save and the run, on the screen: a
// progress mark while it walks, and at the first fault the failing screen,
// alternative and page shown with the cursor on the failing field (its
// message pending for the field editor), or the "INPUT RULES" window for an
// unmet group.
#pragma once

#include "editorContext.h"

namespace editor {

// True when the input failed; the position is then the fault's. Without a
// fault the position is what it was.
bool CheckAllInput(EditorContext& ctx);

}  // namespace editor

// One pass of the editing loop: the legend brought up to date, the field to
// edit chosen on the current screen, edited, and the key that ended the edit
// carried out. Main control repeats it until its exitRequested is set.
#pragma once

#include "commandHooks.h"
#include "editField.h"
#include "editorContext.h"

namespace editor {

// What one pass leaves for the next: the key of the last command, so that
// a field without width is passed over in the direction of the last Up or
// Down.
struct EditingLoop {
  ui::KeyCode lastKey = 0;
};

// currentField is kept within the fields shown (with short input, the
// screen's first shortInputCount): past the last it wraps to field 1 and
// "next screen" blinks, before the first it wraps to the last. A screen with
// no field to edit reads one key and carries it out, so that the user can
// still leave it. The commands may set exitRequested (DispatchCommand).
void EditingPass(EditorContext& ctx, CommandHooks& hooks, const FieldActions& actions, EditingLoop& loop,
                 bool& exitRequested);

}  // namespace editor

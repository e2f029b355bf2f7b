// The editing keys: what the key that ended a field's edit does. They move
// among fields, pages, alternatives, screens and sections, toggle the units
// and Auto Print, ask before the program ends, open the editor's help and
// menus, and hand the commands of other parts (loading, saving, printing,
// options, schedules, runs) to CommandHooks.
#pragma once

#include "commandHooks.h"
#include "editorContext.h"
#include "ui/keySet.h"

namespace editor {

// currentField for "from the start of the screen": the main loop wraps any
// number past the last field to field 1.
inline constexpr int kFirstField = 32767;

// Carries out the key. The position is the screen data's (currentScreen,
// currentAlternative, the alternative's currentPage, currentField,
// currentSection); Esc sets exitRequested when the user confirms, or always
// while memory is low (the question cannot be shown then). The shift display
// is off while a command runs. Clicks reach here as the keys they stand for
// (the field editor reads them): Down onto a clicked field, Alt-M on the
// units name.
void DispatchCommand(EditorContext& ctx, CommandHooks& hooks, ui::KeyCode key, bool& exitRequested);

// The screen F7 and F8 go to from `screenNumber`: the one before or after it
// in the ring; with the option shortInput, screens whose shortInputCount is 0
// are passed over (when every screen is such a screen, the move goes once
// round and stays where it started).
int PreviousScreenNumber(const EditorContext& ctx, int screenNumber);
int NextScreenNumber(const EditorContext& ctx, int screenNumber);

// The current screen drawn whole (show screen), and its data drawn again
// (redraw data), with the alternative and page it is shown with.
void ShowCurrentScreen(EditorContext& ctx);
void RedrawCurrentData(EditorContext& ctx);

}  // namespace editor

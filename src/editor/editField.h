// The field editor: one field of the screen on display is edited with the
// line editor, checked, and packed back into its page when it changed. The
// key that ended the edit goes back to the main loop for the command keys.
#pragma once

#include <functional>

#include "data/inputData.h"
#include "description/programDescription.h"
#include "editorContext.h"
#include "text/countedString.h"
#include "ui/keySet.h"

namespace editor {

// The keys that end the line editor in a field.
inline constexpr ui::KeySet kFieldEndKeys{0,   9,   13,  27,  '=', 132, 143, 146, 147, 148, 151, 152, 153, 159, 160,
                                          174, 178, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 199, 200, 201,
                                          207, 208, 209, 222, 228, 229, 235, 240, 246};
// The keys that leave a field whose text failed the check, the text as typed.
inline constexpr ui::KeySet kLeaveWithErrorKeys{9,   27,  143, 146, 152, 160, 174, 178, 189, 190, 191, 192,
                                                193, 194, 195, 201, 209, 228, 229, 232, 233, 235, 240};
// "/" separates the values of a card line in the data file: no value holds it.
inline constexpr ui::KeySet kRefusedInFields{'/'};
// A key no set holds: the field editor's answer that keeps the cursor in place.
inline constexpr ui::KeyCode kStayInField = 1;

inline constexpr std::string_view kLowMemoryWarning = "LOW ON MEMORY.  SOME INPUT SYSTEM FUNCTIONS WILL NOT WORK.";

// What the field editor hands to other parts of the editor when a key asks
// for them. Either may be left empty: then F3 away from the first screen
// only goes on editing, and "=" leaves the text as it is.
struct FieldActions {
  // The list of choices (or the help that stands for it) of the field; true
  // when a list of choices was shown, which closes the help window.
  std::function<bool(EditorContext&, const description::FieldDef&)> showValidInput;
  // The calculator on the field's text; the text it leaves becomes the field's.
  std::function<void(EditorContext&, data::Value&)> calculate;
};

// "ENTER " and the name, then the choices hint or the limits of the units in
// force; the field's own prompt when it has one.
text::Text BuildPrompt(const EditorContext& ctx, const description::FieldDef& field);

// Edits field number data.currentField of screen data.currentScreen (the
// field record given), shown with its alternative and page. Returns the key
// that ended the edit. A click on another field's label or value returns
// Down with currentField one before that field; a click on the unit name
// returns Alt-M.
ui::KeyCode EditField(EditorContext& ctx, data::Alternative& alternative, data::Page& page,
                      const description::FieldDef& field, const FieldActions& actions = {});

}  // namespace editor

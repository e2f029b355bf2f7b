// F3 in a field away from the first screen: the list of the field's valid
// choices (with the member list behind a "[NAME]" choice), or a box that
// says what input the field accepts.
#pragma once

#include <functional>

#include "description/programDescription.h"
#include "editorContext.h"

namespace editor {

// True when a list of choices was shown (the field has choices); false when
// the numeric or any-input box was drawn instead, which stays on the screen
// until the field editor closes its help window. The field's text is the
// entry currentField of the value buffer.
bool ShowValidInput(EditorContext& ctx, const description::FieldDef& field,
                    const std::function<void()>& enterProgramDirectory);

// The box of a field with limits: beside the field (left column 47 up to
// column 40, else 1) and above or below it (top row 1 up to row 11, else 10).
void ShowNumericBox(EditorContext& ctx, const description::FieldDef& field);
// The box of a field without limits, with its default, placed off the field.
void ShowAnyInputBox(EditorContext& ctx, const description::FieldDef& field);

// The list of choices, each code with its description; F3 makes the chosen
// code the field's text. Nothing happens when the screen cannot be saved.
void ChooseValue(EditorContext& ctx, const description::FieldDef& field,
                 const std::function<void()>& enterProgramDirectory);

// The member file a single choice "[NAME]" names, "NAME.FIL"; empty for any
// other code. The name is the code's own text between "[" and "]".
std::string MemberFileOfChoice(std::string_view code);

}  // namespace editor

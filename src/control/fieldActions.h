// What the field editor hands on from a field: the list of choices (with
// member files looked up in the program directory) and the calculator.
#pragma once

#include "program.h"
#include "editor/editField.h"

namespace control {

editor::FieldActions MakeFieldActions(Program& program);

}  // namespace control

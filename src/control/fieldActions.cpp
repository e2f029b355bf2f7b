/*
 * Wires the field editor to the choice list and the calculator. The actions are kept for later
 * calls and the first holds program by reference, so the Program must outlive the returned object.
 */
#include "fieldActions.h"

#include "handBack.h"
#include "calc/runCalculator.h"
#include "editor/validInput.h"

namespace control {

editor::FieldActions MakeFieldActions(Program& program) {
  editor::FieldActions actions;
  actions.showValidInput = [&program](editor::EditorContext& ctx, const description::FieldDef& field) {
    return editor::ShowValidInput(ctx, field, [&program] { EnterProgramDirectory(program); });
  };
  actions.calculate = [](editor::EditorContext& ctx, data::Value& text) { calc::RunCalculator(ctx.tk, text); };
  return actions;
}

}  // namespace control

// The "INPUT RULES" window that shows a group of rules the page does not meet.
#pragma once

#include "check/inputRules.h"
#include "data/inputData.h"
#include "description/programDescription.h"
#include "ui/toolkit.h"

namespace editor {

// The window over the whole screen for one group: the fields a rule
// requires on the left, those it excludes on the right, filled ones bright
// and empty ones dim (at most 15 a column), one rule at a time with PgUp and
// PgDn going round the group, until Esc. currentField becomes the first
// field other than field 1 that the last rule shown marks, or 1. Nothing is
// shown (and currentField is left) when the screen cannot be saved.
void ShowInputRules(ui::Toolkit& tk, const description::ScreenDef& screen, const data::ValueBuffer& values,
                    check::RuleGroup group, int& currentField);

}  // namespace editor

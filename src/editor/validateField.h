// The check of one field's text: file names on the file-name field, numbers
// against the limits and warning limits of the unit system in force, choices
// and required fields. Used while a field is edited and by the check of all
// input before a run.
#pragma once

#include <string>
#include <string_view>

#include "description/programDescription.h"
#include "root/rootBlock.h"
#include "text/real6.h"
#include "ui/toolkit.h"

namespace editor {

// Field 1 of the first screen holds the input data file's name. `field` must
// be the description's own record, not a copy.
bool IsFileNameField(const description::ProgramDescription& description, const description::FieldDef& field);

// The limits that apply: the metric ones only when the units are SI Metric
// and the description has metric values.
bool UsesMetricLimits(const description::ProgramDescription& description, const root::RootBlock& root);

// A limit as the messages and prompts quote it: 20 wide with 10 decimals,
// then without blanks, trailing zeros and point (100, 0.5).
std::string LimitText(text::Real6 value);

struct FieldCheck {
  int fieldNumber = 1;       // the field's number on its screen
  bool interactive = true;   // false for the check of all input
  bool checkLimits = true;
};

// True when the text is not acceptable; the reason is then the root's
// message. The text is never changed; an accepted new name on the file-name
// field becomes the data file name (the name is tried by creating and
// deleting the file, so an unusable name is found before anything is saved).
bool ValidateField(ui::Toolkit& tk, const description::ProgramDescription& description, root::RootBlock& root,
                   const description::FieldDef& field, std::string_view text, FieldCheck check);

}  // namespace editor

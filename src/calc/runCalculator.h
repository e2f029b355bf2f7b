// The calculator dialogue of a field: a formula typed on one line at the
// bottom of the screen, its result put into the field's text.
#pragma once

#include "text/countedString.h"
#include "ui/toolkit.h"

namespace calc {

// The entry starts empty. Enter or Esc computes the formula; a valid one
// leaves its result in value, an invalid one "Invalid Formula" and the entry
// for correction, and Esc on an invalid formula leaves the formula itself.
// Esc on an entry still empty gives the value back as it came, and so does a
// screen that cannot be saved (no calculator is shown).
void RunCalculator(ui::Toolkit& tk, text::CountedString<80>& value);

}  // namespace calc

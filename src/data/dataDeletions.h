// Taking the user's data away: the current page, the current alternative of
// the whole input, the current section's data of an alternative, and
// everything at once.
#pragma once

#include "data/inputData.h"

namespace data {

// Removes the alternative's current page when it has another: on page 1 the
// second page takes its place, otherwise the page before it becomes current.
// False, and nothing changed, for an only page.
bool DeleteCurrentPage(InputData& data, Alternative& alternative);

// Takes alternative currentAlternative (k) out of the whole input, when there
// are two or more: every screen that holds an alternative k and more than one
// alternative loses it, so the alternatives after it keep their partners on
// every screen; a screen of one alternative keeps it. A screen that held
// fewer alternatives than the input (it is at its maxAlternatives) gets a new
// last one in place of the one removed (with the default values when
// copyDefaults; not in use), so that it still holds as many as it can. Then
// alternativeCount drops by one and currentAlternative stays within it.
void DeleteCurrentAlternative(InputData& data, bool copyDefaults);

// The current section's data of currentAlternative no longer belongs to the
// saved input: inUse is cleared on each screen of the section that holds that
// alternative (the data stays; a change marks it in use again).
void DeleteCurrentSection(InputData& data);

// The data as a new file starts: one alternative of one page per screen (the
// default values with copyDefaults), the first screen current and the
// section that holds it in use.
void ClearAllInputData(InputData& data, bool copyDefaults);

}  // namespace data

// Creating and freeing pages and alternatives, the only place that does.
// Creation is refused while memory is low (CheckMemory).
#pragma once

#include "data/inputData.h"

namespace data {

// Creates a page in `alternative` of screen `screenNumber`. `page` is a page
// number, in and out: on entry the page in front of which to insert (with
// insertBefore), or the page after which to append (the last page; 0 when
// there is none yet); on return the number of the new page. With
// fillDefaults the page receives the screen's default values. False, and
// nothing changed, when memory is low.
bool AddPage(InputData& data, int screenNumber, Alternative& alternative, int& page, bool fillDefaults,
             bool insertBefore);
// Every field's default value packed into the page; on screen 1 field 1 is
// the data file name, or else its default made relative to the data
// directory. Goes through the value buffer.
void FillDefaults(InputData& data, int screenNumber, Page& page);
// One more alternative on every screen that can hold one more, each with
// one page: appended (it becomes current) or inserted in front of the current
// one (which then designates it). False, and nothing changed, when memory is
// low or alternativeCount is at the description's maxAlternativeLimit; when
// memory runs low before every screen has its new alternative, none keeps it.
bool AddAlternative(InputData& data, bool copyDefaults, bool insertAtCurrent);
// Throws all pages and alternatives away and starts again with one
// alternative of one page per screen. That one is made even while memory is
// low, so the data is never left without an alternative.
void ResetAllData(InputData& data, bool copyDefaults);
// Takes page n out of the alternative and frees it; nothing when there is
// none. Which page is current then is the caller's to say.
void RemovePage(InputData& data, Alternative& alternative, int n);
// Releases an alternative taken out of its screen, with all its pages.
void FreeAlternative(InputData& data, Alternative alternative);
// Takes alternative n out of the screen and frees it; nothing when there is
// none. alternativeCount is the caller's to change.
void RemoveAlternative(InputData& data, int screenNumber, int n);
// One more alternative at the end of one screen, with one page (the default
// values with copyDefaults), not in use. Made even while memory is low, for
// callers that have just freed one. alternativeCount is the caller's.
void AppendAlternative(InputData& data, int screenNumber, bool copyDefaults);

}  // namespace data

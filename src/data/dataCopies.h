// Copying the previous page, and the previous alternative of the current
// section, into the current one.
#pragma once

#include "data/inputData.h"

namespace data {

// Page `page` of the alternative receives the text of the page before it;
// page 1 has none and stays as it is. Sets dataChanged.
void CopyPreviousPageData(InputData& data, Alternative& alternative, int page);
// On every screen of the current section that takes part in
// currentAlternative: the first page of the alternative before it is copied
// into the current alternative's last page, and each further page into a page
// appended for it (no more than the screen's maxPages, and none while memory
// is low). Nothing at alternative 1. Sets dataChanged.
void CopyPreviousAlternativeData(InputData& data);

}  // namespace data

// Copying the previous page, and the previous alternative of the current
// section, into the current one.
#pragma once

#include "data/inputData.h"

namespace data {

// Page `page` of the alternative receives the text of the page before it;
// page 1 has none and stays as it is. Sets dataChanged.
void CopyPreviousPageData(InputData& data, Alternative& alternative, int page);
// On every screen of the current section that takes part in
// currentAlternative: the current alternative's pages are replaced by copies
// of the pages of the alternative before it (while memory is low no page is
// added, and the copy stops short). Nothing at alternative 1. Sets
// dataChanged.
void CopyPreviousAlternativeData(InputData& data);

}  // namespace data

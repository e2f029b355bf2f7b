// Copying the previous page or alternative.
#include "data/dataCopies.h"

#include <algorithm>

#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"

namespace data {

void CopyPreviousPageData(InputData& data, Alternative& alternative, int page) {
  Page* to = PageAt(alternative, page);
  const Page* from = PageAt(alternative, page - 1);
  if (to == nullptr || from == nullptr) return;
  CopyPageText(data, *from, *to);
  data.dataChanged = true;
}

// Works screen by screen: surplus pages are removed, pages present on both sides are overwritten,
// and missing ones are added. From 3 pages onto 5, pages 5 and 4 go and 1 to 3 are overwritten.
void CopyPreviousAlternativeData(InputData& data) {
  const int a = data.currentAlternative;
  if (a < 2) return;
  const auto& section = CurrentSection(data);
  const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
  for (int s = section.firstScreen; s <= last; ++s) {
    const auto& screen = ScreenOf(data, s);
    // A screen that allows fewer alternatives than the current number takes no part and keeps its
    // data.
    if (screen.maxAlternatives < a) continue;
    const Alternative* from = AlternativeAt(data, s, a - 1);
    Alternative* to = AlternativeAt(data, s, a);
    if (from == nullptr || to == nullptr) continue;
    // The pages the current alternative had go: afterwards it holds the
    // previous one's pages and nothing else.
    while (to->PageCount() > std::max(from->PageCount(), 1)) RemovePage(data, *to, to->PageCount());
    for (int p = 1; p <= from->PageCount(); ++p) {
      // The number of the page before the new one: to add page 3, AddPage is given 2.
      int target = p - 1;
      if (p > to->PageCount() && !AddPage(data, s, *to, target, false, false)) break;
      CopyPageText(data, *PageAt(*from, p), *PageAt(*to, p));
    }
    // Removing pages can leave currentPage past the end; 5 becomes 3 when 3 pages remain.
    to->currentPage = std::clamp(to->currentPage, 1, to->PageCount());
    data.dataChanged = true;
  }
}

}  // namespace data

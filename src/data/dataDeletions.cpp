// Taking the user's data away.
#include "data/dataDeletions.h"

#include <algorithm>

#include "data/pagesAndAlternatives.h"
#include "data/sections.h"

namespace data {

// The last remaining page is never removed; false then means nothing changed.
bool DeleteCurrentPage(InputData& data, Alternative& alternative) {
  if (alternative.PageCount() < 2) return false;
  const int n = std::clamp(alternative.currentPage, 1, alternative.PageCount());
  RemovePage(data, alternative, n);
  // The page before the deleted one becomes current: deleting page 3 leaves 2, deleting page 1
  // leaves 1.
  alternative.currentPage = std::max(1, n - 1);
  data.dataChanged = true;
  return true;
}

void DeleteCurrentAlternative(InputData& data, bool copyDefaults) {
  if (data.alternativeCount < 2) return;
  const int k = data.currentAlternative;
  const int screenCount = static_cast<int>(data.screens.size());
  for (int s = 1; s <= screenCount; ++s) {
    const int held = ScreenDataOf(data, s).AlternativeCount();
    // A screen with a single alternative keeps it, and one holding fewer than k has nothing to
    // remove.
    if (held < 2 || k > held) continue;
    RemoveAlternative(data, s, k);
    // Compares with the count before the deletion: of 5 alternatives, a screen holding 3 gets one
    // appended and stays at 3, while one holding 5 drops to 4.
    if (held < data.alternativeCount) AppendAlternative(data, s, copyDefaults);
  }
  --data.alternativeCount;
  data.currentAlternative = std::min(data.currentAlternative, data.alternativeCount);
  data.dataChanged = true;
}

// Only clears inUse; the pages stay in memory, but the card writer skips them.
void DeleteCurrentSection(InputData& data) {
  const auto& section = CurrentSection(data);
  const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
  for (int s = section.firstScreen; s <= last; ++s)
    if (Alternative* alternative = AlternativeAt(data, s, data.currentAlternative)) alternative->inUse = 0;
  data.dataChanged = true;
}

void ClearAllInputData(InputData& data, bool copyDefaults) {
  ResetAllData(data, copyDefaults);
  data.currentScreen = 1;
  FindSectionOfScreen(data, 1);
  MarkSectionInUse(data, 1);
  data.dataChanged = true;
}

}  // namespace data

// The section being edited: finding it for a screen, and marking its data of
// an alternative as part of the saved input.
#pragma once

#include <algorithm>

#include "data/inputData.h"

namespace data {

// How many sections the description has, kept within the table. Inline: the
// load asks at every page.
inline int SectionCount(const InputData& data) {
  return std::clamp(static_cast<int>(data.description.sectionCount), 1, description::kMaxSections);
}
// The description's section numbered currentSection (kept within the table).
const description::Section& CurrentSection(const InputData& data);
// currentSection := the first section whose screens hold screenNumber, or
// the last section.
void FindSectionOfScreen(InputData& data, int screenNumber);
// Sets inUse of alternative a (0: each screen's last alternative) on every
// screen of the current section that takes part in it.
void MarkSectionInUse(InputData& data, int a);

}  // namespace data

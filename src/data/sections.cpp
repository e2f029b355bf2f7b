// The section being edited.
#include "data/sections.h"

#include <algorithm>

namespace data {

const description::Section& CurrentSection(const InputData& data) {
  const int n = std::clamp(data.currentSection, 1, SectionCount(data));
  return data.description.sections[static_cast<size_t>(n - 1)];
}

void FindSectionOfScreen(InputData& data, int screenNumber) {
  const int count = SectionCount(data);
  // Stays at the last section when no range holds the screen; where ranges overlap, the
  // lowest-numbered section wins.
  int found = count;
  for (int i = 1; i <= count; ++i) {
    const auto& section = data.description.sections[static_cast<size_t>(i - 1)];
    if (section.firstScreen <= screenNumber && screenNumber <= section.lastScreen) {
      found = i;
      break;
    }
  }
  data.currentSection = found;
}

void MarkSectionInUse(InputData& data, int a) {
  const auto& section = CurrentSection(data);
  const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
  for (int s = section.firstScreen; s <= last; ++s) {
    // With a = 0 a limit of 0 or more never skips a screen, and the last alternative is looked up
    // per screen, so its number may differ between them: 2 on one, 5 on another.
    if (ScreenOf(data, s).maxAlternatives < a) continue;
    auto& alternatives = ScreenDataOf(data, s).alternatives;
    Alternative* alternative = a == 0 ? (alternatives.empty() ? nullptr : &alternatives.back())
                                      : AlternativeAt(data, s, a);
    if (alternative != nullptr) alternative->inUse = 1;
  }
}

}  // namespace data

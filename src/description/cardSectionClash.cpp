/*
 * Detects descriptions whose card lines a data file reader would take for section headers.
 * CheckCardsAgainstSections turns the first clash FindCardSectionClash meets into an error, and
 * CardReadsAsSection compares each single pair.
 */
#include "cardSectionClash.h"

#include <algorithm>

namespace description {

bool CardReadsAsSection(std::string_view cardId, std::string_view sectionName) {
  // Every string starts with an empty one, so without this test an empty section name would clash
  // with every card.
  if (cardId.empty() || sectionName.empty()) return false;
  const std::string line = std::string(cardId) + "/";
  // The slash takes part in the comparison: card "AB" gives "AB/", which clashes with section "A"
  // or "AB/X" but not with "ABC".
  return std::string_view(line).starts_with(sectionName) || sectionName.starts_with(line);
}

std::optional<std::string> FindCardSectionClash(const ProgramDescription& description) {
  const int sections = std::clamp(static_cast<int>(description.sectionCount), 1, kMaxSections);
  for (const auto& screen : description.screens) {
    for (const auto& id : screen.cardIds) {
      for (int i = 0; i < sections; ++i) {
        const int first = description.sections[static_cast<size_t>(i)].firstScreen;
        const ScreenDef* sectionScreen = ScreenAt(description, first);
        // A section is known by the name on its first screen; one whose first screen does not
        // exist is passed over.
        if (sectionScreen == nullptr || !CardReadsAsSection(id.View(), sectionScreen->sectionName.View())) continue;
        return "the lines of card \"" + id.Str() + "\" on screen " + std::to_string(screen.screenNumber) +
               " begin with the section name \"" + sectionScreen->sectionName.Str() + "\" of screen " +
               std::to_string(first);
      }
    }
  }
  return std::nullopt;
}

DescriptionStatus CheckCardsAgainstSections(const ProgramDescription& description, const std::string& fileName) {
  const auto clash = FindCardSectionClash(description);
  if (!clash) return DescriptionOk();
  return DescriptionError{fileName + " cannot be used safely: " + *clash +
                          ", so a data file would read them as section headers and lose them"};
}

}  // namespace description

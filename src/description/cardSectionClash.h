// A card whose lines the data file reader would take for a section header:
// the reader looks for section names at the start of every line that begins
// a page, so a card identifier that begins with a section name (or a name
// that goes on past "ID/") makes a page vanish on reload and the next save
// drop it. Such a description cannot be used safely.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "descriptionError.h"
#include "programDescription.h"

namespace description {

// Whether a card line "ID/values" can begin with the section name.
bool CardReadsAsSection(std::string_view cardId, std::string_view sectionName);

// The first such card, in words ("the lines of card "B1" on screen 3 begin
// with the section name "B" of screen 4"); nothing when every card is safe.
std::optional<std::string> FindCardSectionClash(const ProgramDescription& description);

// The loaded description refused with a message naming the file, or accepted.
DescriptionStatus CheckCardsAgainstSections(const ProgramDescription& description, const std::string& fileName);

}  // namespace description

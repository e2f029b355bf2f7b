// A description in words, for a person: the header, then each screen with
// its section, cards, fixed texts, input rules and fields, each field with
// its place, limits, units, default, choices, prompt and help.
#pragma once

#include <string>

#include "description/descriptionImage.h"

namespace inpc {

std::string DumpDescription(const description::DescriptionImage& image, const std::string& fileName);

}  // namespace inpc

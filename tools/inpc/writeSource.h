// A stored description image back to its TOML source: every member that
// differs from what the compiler assumes is written, texts as readable text
// (or their stored bytes where packing would not give them back), numbers as
// the shortest decimal that compiles to the same six bytes.
#pragma once

#include <string>

#include "description/descriptionImage.h"

namespace inpc {

std::string WriteSource(const description::DescriptionImage& image, const std::string& fromFile);

// A TOML basic string with its quotes, from code page 437 bytes.
std::string QuotedText(std::string_view bytes);

}  // namespace inpc

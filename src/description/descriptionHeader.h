// The description's header: which optional members the records carry, the
// data extension, the run command and the description box, in the current
// layout (layout number 1988 or more) or the early one.
#pragma once

#include "descriptionError.h"
#include "descriptionReader.h"
#include "programDescription.h"

namespace description {

// Reads the header from the current position (offset 0 of a reader just
// opened). The screens are not read.
DescriptionResult<ProgramDescription> ReadDescriptionHeader(DescriptionReader& reader);

// The header as loaded from its stored form.
ProgramDescription HeaderFromImage(const HeaderImage& header);

// The words for a failed read of the open description: "<NAME> is damaged:
// it ends <where>" past its end, or that it cannot be read.
DescriptionError ReadFailureError(const DescriptionReader& reader, const std::string& where);

}  // namespace description

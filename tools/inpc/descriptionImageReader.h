// A description file read back into its stored form, every member of it,
// including the help lines and choice descriptions that the loader leaves in
// the file: what the compiler tool decompiles, and the inverse of the writer.
#pragma once

#include "description/descriptionError.h"
#include "description/descriptionImage.h"
#include "description/descriptionReader.h"

namespace inpc {

// From offset 0 of an opened description.
description::DescriptionResult<description::DescriptionImage> ReadDescriptionImage(
    description::DescriptionReader& reader);

}  // namespace inpc

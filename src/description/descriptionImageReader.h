// A description file read back into its stored form, every member of it,
// including the help lines and choice descriptions that the loader leaves in
// the file: what the compiler tool decompiles, and the inverse of the writer.
#pragma once

#include "descriptionError.h"
#include "descriptionImage.h"
#include "descriptionReader.h"

namespace description {

// From offset 0 of an opened description.
DescriptionResult<DescriptionImage> ReadDescriptionImage(DescriptionReader& reader);

}  // namespace description

// The description file written from its stored form, the exact inverse of
// ReadDescriptionImage: every member in file order, the optional ones as the
// layout and flags ask. In the current layout the choice descriptions and
// help lines follow the last screen, field by field, at the offsets the field
// records name (relative to offsetBase).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "description/descriptionError.h"
#include "description/descriptionImage.h"

namespace inpc {

using description::DescriptionImage;
using description::DescriptionResult;

// What keeps an image from being a valid description, one sentence each,
// naming the place ("screen 2, field 3: ..."); empty when it is valid.
std::vector<std::string> ImageProblems(const DescriptionImage& image);

// The bytes of a valid image; the first problem otherwise.
DescriptionResult<std::vector<uint8_t>> WriteDescription(const DescriptionImage& image);

// The bytes of any image, valid or not, counts cut to their width: for
// damaged files built on purpose (tests, the fuzzer's seeds).
std::vector<uint8_t> EncodeDescription(const DescriptionImage& image);

// Early layout: sets the trailer to the fewest zero bytes after the last
// screen that let it be read (none when it is long enough).
void FitEarlyTrailer(DescriptionImage& image);

}  // namespace inpc

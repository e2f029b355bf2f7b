// The large files the benchmarks measure with: the largest description there
// can be (255 screens of 125 fields, every text of a real size) and a large
// input data file with its description (10 screens of 5 alternatives of 3000
// pages after screen 1). Smaller shapes of the same build keep the
// benchmarks running briefly in the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "description/descriptionImage.h"

namespace bench {

struct DescriptionShape {
  int screens = 255;
  int fields = description::kMaxFieldsPerScreen;
};
description::DescriptionImage LargestDescription(const DescriptionShape& shape = {});

struct DataShape {
  int screens = 10;  // after screen 1
  int alternatives = 5;
  int pages = 3000;  // per screen and alternative
};
// The description the data file belongs to (extension DAT) and the data
// file's bytes as the writer puts them out.
description::DescriptionImage DataDescription(const DataShape& shape = {});
std::string DataFileText(const DataShape& shape = {});

// A report of at least `bytes` bytes as a calculation program writes it: a
// case marker every 50 lines, then lines of names and figures, 80 bytes each.
std::string ReportText(size_t bytes);

// Writes the bytes; false when it cannot.
bool WriteFile(const std::string& path, const std::string& bytes);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace bench

// A data file's values by number, as the commands that read and write data
// files without the screen see them: the screens with data, in order; per
// screen the alternatives written to the file; per alternative its pages;
// per page the value of every field. Texts in code page 437.
#pragma once

#include <string>
#include <vector>

namespace inpc {

// A card of a page in the file it was read from: its line (from 1) and the
// first field its values start at.
struct CardLine {
  int firstField = 1;
  int line = 0;
  friend bool operator==(const CardLine&, const CardLine&) = default;
};

struct PageValues {
  int page = 0;                     // from 1
  std::vector<std::string> values;  // field n is values[n - 1], one for every field of the screen
  std::vector<CardLine> cards;      // where they were read, in order; empty when not read from a file
  friend bool operator==(const PageValues&, const PageValues&) = default;
};

struct AlternativeValues {
  int alternative = 0;  // from 1
  std::vector<PageValues> pages;
  friend bool operator==(const AlternativeValues&, const AlternativeValues&) = default;
};

struct ScreenValues {
  int screen = 0;  // from 1
  std::vector<AlternativeValues> alternatives;
  friend bool operator==(const ScreenValues&, const ScreenValues&) = default;
};

struct DataValues {
  bool metric = false;  // the file is in the second unit system
  // Screen 1 (the file's first lines: alternative 1, page 1, field 1 the
  // file name and always empty here) and then every screen with a page the
  // file writes, by screen number.
  std::vector<ScreenValues> screens;
  friend bool operator==(const DataValues&, const DataValues&) = default;
};

// The line of the card that holds `field` (the last one to start at or
// before it); 0 when the page has none.
int LineOfField(const PageValues& page, int field);

}  // namespace inpc

// A screen as readable text, for tests and headless runs: a header line, the
// rows as UTF-8 text (through code page 437, trailing blanks left off), then
// an attribute map with one symbol per cell and a legend, for example
//
//   screen mode 3, 25 rows
//   Name: ACME
//   ...
//   attributes a=07 b=0E c=70
//   aaaaaabbbb...
//
// Symbols are a-z, A-Z, 0-9 in the order the attributes first appear (row by
// row). A screen with more than 62 attributes is written as "attributes hex"
// and two hex digits a cell. Byte 0 reads back as a blank (both look alike).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "videoMemory.h"

namespace platform {

struct ScreenDump {
  int mode = 3;
  int rows = 25;
  std::vector<uint8_t> characters;  // rows x 80, row after row
  std::vector<uint8_t> attributes;
  friend bool operator==(const ScreenDump&, const ScreenDump&) = default;
};

ScreenDump CaptureScreen(const VideoMemory& video);
std::string FormatScreenDump(const ScreenDump& dump);
inline std::string DumpScreen(const VideoMemory& video) { return FormatScreenDump(CaptureScreen(video)); }

// Reads a dump back; nothing when the text is not one. A text row may be
// shorter than 80 columns (the rest is blank).
std::optional<ScreenDump> ParseScreenDump(std::string_view text);

// The differences cell by cell, one line each (the first `maxLines` of them
// and a count); empty when the screens look the same.
std::string CompareScreens(const ScreenDump& expected, const ScreenDump& actual, int maxLines = 10);

}  // namespace platform

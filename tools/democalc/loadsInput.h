// The input data file of LOADS as the calculation reads it: the card lines
// gathered into the project, the shared design conditions and one record of
// building, walls, windows, zones, system and options per case, each value
// with the line and place it came from, so that a fault can be pointed at.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace democalc {

// One value of a card line: its text, the file line (from 1, comment lines
// counted) and its place on that line (1 for the first value after the card
// identifier). Line 0: the value was not in the file.
struct Value {
  std::string text;
  int line = 0;
  int place = 0;
};

// The values of one page, by field number - 1; missing ones are empty.
struct Record {
  std::vector<Value> values;
  int line = 0;  // the line of its first card
  const Value& Field(int number) const;
};

struct Case {
  int number = 1;
  std::optional<Record> building;
  std::vector<Record> walls, windows, zones;
  std::optional<Record> system, options;
};

struct LoadsInput {
  std::vector<Value> project;  // fields 2 to 6 of screen 1
  bool metric = false;         // "/S" after the location
  std::optional<Record> design;
  std::vector<Case> cases;
  // Lines that are no card of LOADS: the first one, if any.
  std::optional<Value> strayLine;
};

// Reads the card lines of `text` (CR LF, LF or CR line ends; byte 0x1A ends
// the text).
LoadsInput ParseLoadsInput(const std::string& text);

}  // namespace democalc

// The card lines of an input data file as the sample calculations read
// them: the card identifier and its values, each blank-trimmed, with the
// line (from 1, comment lines counted) for pointing at a fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace democalc {

struct Card {
  std::string id;
  std::vector<std::string> values;
  int line = 0;
};

// CR LF, LF or CR line ends; byte 0x1A ends the text; "CC/" lines are
// comments.
std::vector<Card> ReadCards(const std::string& text);

// The text without the blanks around it.
std::string Trimmed(std::string_view text);

// A value that is a number as a whole, or nothing.
std::optional<double> CardNumber(const std::string& text);

}  // namespace democalc

// inpc import's readers: a data file's values from the JSON or the CSV that
// inpc export writes (told apart by the content), fields named by number or
// by a name unique on their screen. Everything that cannot stand in a card
// file is refused here, each with its line; the checks of the values
// themselves come later, as before a run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataValues.h"
#include "description/programDescription.h"

namespace inpc {

struct ImportProblem {
  int line = 0;         // of the input, from 1; 0 for the input as a whole
  std::string message;  // UTF-8
  friend bool operator==(const ImportProblem&, const ImportProblem&) = default;
};

struct ImportedValues {
  // Every page's cards are the lines its values were given on: the page's
  // own line first (field 1), then each value's, by field.
  DataValues values;
  std::vector<ImportProblem> problems;  // none when the values can be saved
};

enum class ImportFormat { kByContent, kJson, kCsv };

// kByContent: JSON when the first character past blanks (and a byte order
// mark) is "{", else CSV. A CSV is read on up to `threads` threads up to
// its first quote, with the same result.
ImportedValues ImportValues(const description::ProgramDescription& description, std::string_view text,
                            ImportFormat format = ImportFormat::kByContent, unsigned threads = 1);

}  // namespace inpc

// Card lines of the LOADS input data file into records.
#include "loadsInput.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace democalc {
namespace {

// The cards of each LOADS screen with the number of fields each carries.
struct CardOf {
  const char* id;
  int screen;  // 2 building, 3 design, 4 walls, 5 windows, 6 zones, 7 system, 8 options
  int card;    // 1 starts a page
  // The page's field number that the card's first value fills. GLS2 starts at 5, so its values
  // follow the four of GLS1 in the same record.
  int firstField;
};
constexpr CardOf kCards[] = {
    {"BLD1", 2, 1, 1}, {"BLD2", 2, 2, 5}, {"DSN1", 3, 1, 1}, {"DSN2", 3, 2, 5}, {"WALL", 4, 1, 1},
    {"GLS1", 5, 1, 1}, {"GLS2", 5, 2, 5}, {"ZON1", 6, 1, 1}, {"ZON2", 6, 2, 5}, {"SYS", 7, 1, 1},
    {"OPT", 8, 1, 1},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  // True while the current line has characters but no line end yet, so a last line without one is
  // kept and a final line end adds no empty line.
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\x1a') break;
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      // CR LF is one line end. Counting it as two would add empty lines and shift the line numbers
      // that faults show.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    line += c;
    open = true;
  }
  if (open) lines.push_back(line);
  return lines;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "ENVELOPE - 2": the case number; nothing for other lines.
std::optional<int> HeaderCase(const std::string& line) {
  // The last dash counts, so a title may hold others. Lines with a slash are left to the card
  // reader, since a building name may also end in a dash and a number.
  const size_t dash = line.rfind(" - ");
  if (dash == std::string::npos || line.find('/') != std::string::npos) return std::nullopt;
  const std::string number = line.substr(dash + 3);
  if (number.empty() || !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return std::stoi(number);
}

Case& CaseNumbered(LoadsInput& input, int number) {
  for (auto& c : input.cases)
    if (c.number == number) return c;
  // Cases are kept in the order in which their first cards appear; a header alone adds none.
  // Adding one can move the others in memory, so earlier references to cases must not be used
  // afterwards.
  input.cases.push_back(Case{number, {}, {}, {}, {}, {}, {}});
  return input.cases.back();
}

}  // namespace

const Value& Record::Field(int number) const {
  static const Value kMissing;
  return number >= 1 && static_cast<size_t>(number) <= values.size() ? values[static_cast<size_t>(number - 1)]
                                                                      : kMissing;
}

LoadsInput ParseLoadsInput(const std::string& text) {
  LoadsInput input;
  const std::vector<std::string> lines = Lines(text);
  int caseNumber = 1;
  // Points into the records of the input. These grow only at a card that starts a page, which sets
  // the pointer anew, so it stays valid for the cards that continue the page.
  Record* page = nullptr;  // the page a continuation card belongs to
  int pageScreen = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int lineNumber = static_cast<int>(i) + 1;
    // The page stays open, so a comment line may stand between a card and its continuation.
    if (line.starts_with("CC/")) continue;
    if (const auto header = HeaderCase(line)) {
      caseNumber = std::max(1, *header);
      page = nullptr;
      continue;
    }
    if (line.starts_with("PROJ/")) {
      std::string value = line.substr(5);
      // The location, field 3, carries the unit system.
      if (input.project.size() == 1 && value.size() >= 2 && value.ends_with("/S")) {
        input.metric = true;
        value.resize(value.size() - 2);
      }
      input.project.push_back(Value{Trimmed(value), lineNumber, 1});
      page = nullptr;
      continue;
    }
    const size_t slash = line.find('/');
    const std::string id = line.substr(0, slash);
    const auto card = std::find_if(std::begin(kCards), std::end(kCards), [&](const CardOf& c) { return id == c.id; });
    // A continuation card is accepted only while a page of its own screen is open; after a header
    // or a project line it counts as stray.
    if (slash == std::string::npos || card == std::end(kCards) ||
        (card->card > 1 && (page == nullptr || pageScreen != card->screen))) {
      if (!input.strayLine) input.strayLine = Value{line, lineNumber, 1};
      continue;
    }
    if (card->card == 1) {
      Case& current = CaseNumbered(input, caseNumber);
      Record fresh;
      fresh.line = lineNumber;
      switch (card->screen) {
        // Building, system and options are single, so a repeated first card replaces the record,
        // while walls, windows and zones add one. The design is shared by the cases, and its last
        // card holds.
        case 2: page = &current.building.emplace(fresh); break;
        case 3: page = &input.design.emplace(fresh); break;
        case 4: page = &current.walls.emplace_back(fresh); break;
        case 5: page = &current.windows.emplace_back(fresh); break;
        case 6: page = &current.zones.emplace_back(fresh); break;
        case 7: page = &current.system.emplace(fresh); break;
        default: page = &current.options.emplace(fresh); break;
      }
      pageScreen = card->screen;
    }
    // Field counts within the page, place within the line: in "BLD2/12/36" the 36 is field 6 at
    // place 2.
    int field = card->firstField;
    int place = 1;
    for (size_t start = slash + 1;; ++field, ++place) {
      const size_t end = std::min(line.find('/', start), line.size());
      if (page->values.size() < static_cast<size_t>(field)) page->values.resize(static_cast<size_t>(field));
      page->values[static_cast<size_t>(field - 1)] = Value{Trimmed(line.substr(start, end - start)), lineNumber, place};
      // Tested after storing, so a slash at the end of the line still yields an empty last value
      // with its place.
      if (end == line.size()) break;
      start = end + 1;
    }
  }
  return input;
}

}  // namespace democalc

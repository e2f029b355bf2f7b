#include "importValues.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <unordered_map>
#include <utility>

#include "checkReport.h"
#include "cp437.h"
#include "csvText.h"
#include "dataFileCheck.h"
#include "data/inputData.h"
#include "exportValues.h"
#include "jsonText.h"
#include "screenNames.h"

namespace inpc {
namespace {

// A number that was given but is not one; the problem is already told.
constexpr int kInvalid = -1;
// A number not given: the one after the previous, or 1.
constexpr int kNotGiven = 0;

// A value as it stood, before its screen's fields are known.
struct RawValue {
  int line = 0;
  int alternative = 1, page = 1;
  int field = kNotGiven;
  bool named = false;
  std::string name;   // UTF-8
  std::string value;  // UTF-8
};

struct RawPage {
  int line = 0;
  int alternative = 1, page = 1;
};

struct Raw {
  std::vector<RawPage> pages;
  std::vector<RawValue> values;
};

std::string Lower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (const char c : text) lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

std::string_view Trimmed(std::string_view text) {
  // By hand: find_first_not_of searches its set of two for every byte.
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (text.empty() || (!blank(text.front()) && !blank(text.back()))) return text;  // most cells
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }

// A whole number from 0 to 99999, or kInvalid.
int WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 5) return kInvalid;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return kInvalid;
    n = n * 10 + (c - '0');
  }
  return n;
}

// What a byte that cannot stand in a card is called; empty for the others.
std::string_view CardBreaker(char c) {
  switch (c) {
    case '/': return "\"/\"";
    case '\r': return "a carriage return";
    case '\n': return "a line feed";
    case '\x1A': return "the end-of-file byte 0x1A";
    default: return {};
  }
}

// A byte that is not ASCII or cannot stand in a card: a table, as the
// tests of each byte cost more than the rest of placing a value.
constexpr std::array<bool, 256> kNotPlain = [] {
  std::array<bool, 256> notPlain{};
  for (size_t c = 0x80; c < 256; ++c) notPlain[c] = true;
  for (const char c : {'/', '\r', '\n', '\x1A'}) notPlain[static_cast<unsigned char>(c)] = true;
  return notPlain;
}();
bool NotPlain(char c) { return kNotPlain[static_cast<unsigned char>(c)]; }

// The code page 437 bytes of a UTF-8 value into `bytes`; false, and the
// problem told, for a character the code page lacks. Most values are ASCII,
// which stands as it is.
template <typename Problem>
bool ToCp437(std::string_view value, std::string& bytes, Problem problem) {
  if (std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    bytes = value;
    return true;
  }
  std::string bad;
  auto converted = Utf8ToCp437(value, &bad);
  if (!converted) {
    problem("\"" + bad + "\" has no place in code page 437");
    return false;
  }
  bytes = std::move(*converted);
  return true;
}

using PageKey = std::tuple<int, int, int>;

struct AssembledPage {
  PageValues values;
  std::vector<int> givenOn;  // per field: the line it was given on, 0 when not yet
};

// A page of `fields` fields named on `line`, which holds its first card.
AssembledPage NewPage(size_t fields, int page, int line) {
  AssembledPage made;
  made.values.page = page;
  made.values.values.resize(fields);
  made.values.cards.reserve(fields + 1);  // the page's line and a line a value, mostly
  made.values.cards.push_back({1, line});
  made.givenOn.assign(fields, 0);
  return made;
}

// Whether the screen holds the alternative and the page.
bool PageInLimits(const description::ScreenDef& def, int screen, int alternative, int page) {
  const int maxAlternatives = screen == 1 ? 1 : std::max<int>(1, def.maxAlternatives);
  const int maxPages = screen == 1 ? 1 : std::max<int>(1, def.maxPages);
  return alternative >= 1 && alternative <= maxAlternatives && page >= 1 && page <= maxPages;
}

// The values gathered into pages, each checked against the description.
class Assembler {
 public:
  explicit Assembler(const description::ProgramDescription& description)
      : description_(description), names_(NamesOf(description, false)) {}

  void Problem(int line, std::string message) { problems_.push_back({line, std::move(message)}); }

  void Units(int line, const std::string& name) {
    const std::string wanted = Lower(Trim(name));
    for (const bool metric : {false, true}) {
      if (Lower(UnitSystemName(description_, metric)) == wanted) {
        metric_ = metric;
        return;
      }
    }
    Problem(line, "the unit system \"" + name + "\" is neither \"" + UnitSystemName(description_, false) + "\" nor \"" +
                      UnitSystemName(description_, true) + "\"");
  }

  void Screen(int screen, int line, const Raw& raw) {
    if (!ScreenOk(screen, line)) return;
    for (const RawPage& page : raw.pages) PageOf(screen, page.alternative, page.page, page.line);
    for (const RawValue& value : raw.values) Value(screen, value, value.value);
  }

  // One value of a screen already known to be one; `text` is its value
  // (raw's own, or a view of the input where that holds it as it stands).
  void Value(int screen, const RawValue& raw, std::string_view text) {
    Page* page = PageOf(screen, raw.alternative, raw.page, raw.line);
    if (page == nullptr) return;
    const int field = FieldOf(screen, raw);
    if (field <= 0) return;
    // Where the value stands, in the words of inpc check: made only for a problem.
    auto problem = [&](const std::string& what) {
      Problem(raw.line, PagePlace(screen, raw.alternative, raw.page) + ", " +
                            Named("field", field, Def(screen).fields[static_cast<size_t>(field - 1)].name) + ": " + what);
    };
    const size_t i = static_cast<size_t>(field - 1);
    if (page->givenOn[i] != 0) {
      problem("given twice (also on line " + std::to_string(page->givenOn[i]) + ")");
      return;
    }
    page->givenOn[i] = raw.line;
    std::string& bytes = page->values.values[i];
    // Most values are ASCII that can stand in a card: one look at each byte.
    if (text.size() <= data::kValueCapacity && std::none_of(text.begin(), text.end(), NotPlain)) {
      bytes = text;
      page->values.cards.push_back({field, raw.line});
      return;
    }
    if (!ToCp437(text, bytes, problem)) return;
    for (const char c : bytes) {
      if (const std::string_view breaker = CardBreaker(c); !breaker.empty()) {
        problem("the value holds " + std::string(breaker) + ", which cannot stand in a card");
        bytes.clear();
        return;
      }
    }
    if (bytes.size() > data::kValueCapacity) {
      problem("the value is longer than " + std::to_string(data::kValueCapacity) + " characters");
      bytes.clear();
      return;
    }
    page->values.cards.push_back({field, raw.line});
  }

  bool ScreenOk(int screen, int line) {
    const int count = static_cast<int>(description_.screens.size());
    if (screen >= 1 && screen <= count) return true;
    if (screen != kInvalid && told_.insert({screen, 0, 0}).second)
      Problem(line, screen == kNotGiven ? std::string("a screen without its \"screen\" number")
                                        : "screen " + std::to_string(screen) + ": the description has screens 1 to " +
                                              std::to_string(count));
    return false;
  }

  // Pages placed elsewhere, in the order of their keys, with no problem
  // found on the way; `metric` from the last unit system row, if any.
  void Placed(std::vector<std::pair<PageKey, AssembledPage>>&& pages, std::optional<bool> metric) {
    placed_ = std::move(pages);
    if (metric) metric_ = *metric;
    if (placed_.empty() || placed_.front().first != PageKey{1, 1, 1})
      placed_.emplace(placed_.begin(), PageKey{1, 1, 1},
                      NewPage(std::min<size_t>(Def(1).fieldCount, data::kValueEntries - 1), 1, 0));
  }

  ImportedValues Finish() {
    ImportedValues imported;
    imported.values.metric = metric_;
    if (placed_.empty() && !pages_.contains({1, 1, 1})) PageOf(1, 1, 1, 0);
    auto append = [&imported](const PageKey& key, AssembledPage& page) {
      const auto [s, a, p] = key;
      auto& screens = imported.values.screens;
      if (screens.empty() || screens.back().screen != s) screens.push_back({s, {}});
      auto& alternatives = screens.back().alternatives;
      if (alternatives.empty() || alternatives.back().alternative != a) alternatives.push_back({a, {}});
      // In field order already where the input gives the fields in order.
      const auto byField = [](const CardLine& x, const CardLine& y) { return x.firstField < y.firstField; };
      auto& cards = page.values.cards;
      if (!std::is_sorted(cards.begin(), cards.end(), byField)) std::stable_sort(cards.begin(), cards.end(), byField);
      alternatives.back().pages.push_back(std::move(page.values));
    };
    for (auto& [key, page] : pages_) append(key, page);
    for (auto& [key, page] : placed_) append(key, page);
    imported.problems = std::move(problems_);
    std::stable_sort(imported.problems.begin(), imported.problems.end(),
                     [](const ImportProblem& x, const ImportProblem& y) { return x.line < y.line; });
    return imported;
  }

 private:
  using Page = AssembledPage;

  const description::ScreenDef& Def(int screen) const { return description_.screens[static_cast<size_t>(screen - 1)]; }

  std::string PagePlace(int screen, int alternative, int page) const {
    const ScreenWords words = WordsOf(Def(screen));
    std::string place = Named("screen", screen, words.title);
    if (alternative > 0) place += ", " + Named(words.alternativeLabel, alternative, "");
    if (page > 0) place += ", " + Named(words.pageLabel, page, "");
    return place;
  }

  // The page, made when first named; nothing (and the problem told once)
  // when the screen holds no such alternative or page.
  Page* PageOf(int screen, int alternative, int page, int line) {
    if (alternative == kInvalid || page == kInvalid) return nullptr;
    // Values come page by page: the page of the one before, mostly.
    const std::tuple key{screen, alternative, page};
    if (last_ != nullptr && lastKey_ == key) return last_;
    // A page not seen yet comes after all the others, mostly: no search then.
    const bool after = pages_.empty() || pages_.rbegin()->first < key;
    if (!after) {
      const auto found = pages_.find(key);
      if (found != pages_.end()) {
        lastKey_ = key;
        return last_ = &found->second;
      }
    }
    const auto& def = Def(screen);
    const int maxAlternatives = screen == 1 ? 1 : std::max<int>(1, def.maxAlternatives);
    const int maxPages = screen == 1 ? 1 : std::max<int>(1, def.maxPages);
    if (alternative < 1 || alternative > maxAlternatives) {
      if (told_.insert({screen, alternative, 0}).second)
        Problem(line, PagePlace(screen, 0, 0) + ": " + Named(WordsOf(def).alternativeLabel, alternative, "") +
                          (alternative < 1 ? " does not exist: they count from 1"
                                           : " is beyond the " + std::to_string(maxAlternatives) + " the screen holds"));
      return nullptr;
    }
    if (page < 1 || page > maxPages) {
      if (told_.insert({screen, alternative, page}).second)
        Problem(line, PagePlace(screen, alternative, 0) + ": " + Named(WordsOf(def).pageLabel, page, "") +
                          (page < 1 ? " does not exist: they count from 1"
                                    : " is beyond the " + std::to_string(maxPages) + " the screen holds"));
      return nullptr;
    }
    const size_t fields = std::min<size_t>(def.fieldCount, data::kValueEntries - 1);
    Page made = NewPage(fields, page, line);
    lastKey_ = key;
    const auto placed = after ? pages_.emplace_hint(pages_.end(), key, std::move(made)) : pages_.emplace(key, std::move(made)).first;
    return last_ = &placed->second;
  }

  int FieldOf(int screen, const RawValue& raw) {
    const int count = static_cast<int>(std::min<size_t>(Def(screen).fieldCount, data::kValueEntries - 1));
    if (raw.field == kInvalid) return 0;
    if (raw.field != kNotGiven) {
      if (raw.field <= count) return raw.field;
      Problem(raw.line, PagePlace(screen, 0, 0) + ": no field " + std::to_string(raw.field) + " (the screen has " +
                            std::to_string(count) + ")");
      return 0;
    }
    if (!raw.named) {
      Problem(raw.line, PagePlace(screen, raw.alternative, raw.page) + ": a value without its field's number or name");
      return 0;
    }
    auto& byName = fieldsByName_[screen];
    if (byName.empty()) {
      const auto& fields = names_[static_cast<size_t>(screen - 1)].fields;
      for (int f = 1; f <= count; ++f) byName[Lower(fields[static_cast<size_t>(f - 1)].name)].push_back(f);
    }
    const auto found = byName.find(Lower(Trim(raw.name)));
    if (found == byName.end()) {
      Problem(raw.line, PagePlace(screen, 0, 0) + ": no field named \"" + raw.name + "\"");
      return 0;
    }
    if (found->second.size() > 1) {
      std::string numbers;
      for (const int f : found->second) numbers += (numbers.empty() ? "" : ", ") + std::to_string(f);
      Problem(raw.line, PagePlace(screen, 0, 0) + ": the name \"" + raw.name + "\" is not unique on the screen (fields " +
                            numbers + "): give the field's number");
      return 0;
    }
    return found->second.front();
  }

  const description::ProgramDescription& description_;
  std::vector<ScreenNames> names_;
  bool metric_ = false;
  std::map<std::tuple<int, int, int>, Page> pages_;
  std::vector<std::pair<PageKey, AssembledPage>> placed_;  // placed elsewhere; then pages_ is empty
  std::tuple<int, int, int> lastKey_{};
  Page* last_ = nullptr;
  std::map<int, std::unordered_map<std::string, std::vector<int>>> fieldsByName_;
  std::set<std::tuple<int, int, int>> told_;  // what was already found beyond the description
  std::vector<ImportProblem> problems_;
};

// JSON: the shape inpc export writes; members it does not know are passed over.
class JsonImport {
 public:
  JsonImport(std::string_view text, Assembler& out) : json_(text), out_(out) {}

  void Read() {
    std::string_view key;
    if (json_.BeginObject()) {
      while (json_.NextMember(key)) {
        if (key == "units") {
          const int line = json_.Line();
          if (!json_.Scalar(scalar_)) break;
          if (scalar_.kind == JsonScalar::Kind::kString) {
            out_.Units(line, scalar_.text);
          } else {
            out_.Problem(line, "\"units\" is not a text");
          }
        } else if (key == "screens") {
          if (!Array([&] { return Screen(); })) break;
        } else if (!json_.Skip()) {
          break;
        }
      }
    }
    if (!json_.Failed()) json_.AtEnd();
    if (json_.Failed()) out_.Problem(json_.Line(), json_.Error());
  }

 private:
  template <typename Element>
  bool Array(Element element) {
    if (!json_.BeginArray()) return false;
    while (json_.NextElement())
      if (!element()) return false;
    return !json_.Failed();
  }

  // A number member: kInvalid, and the problem told, when it is no whole number.
  bool Number(std::string_view key, int& number) {
    const int line = json_.Line();
    if (!json_.Scalar(scalar_)) return false;
    number = scalar_.kind == JsonScalar::Kind::kNumber ? WholeNumber(scalar_.text) : kInvalid;
    if (number == kInvalid || number == kNotGiven)
      out_.Problem(line, "\"" + std::string(key) + "\" is not a whole number from 1");
    if (number == kNotGiven) number = kInvalid;
    return true;
  }

  // Where the values being read stand, as far as the members read so far say.
  struct Known {
    int line = 0;  // the screen object's
    int screen = kNotGiven;
    int alternative = kNotGiven;
  };

  bool Screen() {
    Known known;
    known.line = json_.Line();
    if (!json_.BeginObject()) return false;
    Raw raw;
    std::string_view key;
    while (json_.NextMember(key)) {
      bool read = true;
      if (key == "screen") {
        read = Number(key, known.screen);
      } else if (key == "alternatives") {
        int previous = 0;
        read = Array([&] { return Alternative(raw, known, previous); });
      } else {
        read = json_.Skip();
      }
      if (!read) return false;
    }
    if (json_.Failed()) return false;
    out_.Screen(known.screen, known.line, raw);
    return true;
  }

  bool Alternative(Raw& raw, Known& known, int& previous) {
    const int line = json_.Line();
    if (!json_.BeginObject()) return false;
    const size_t pages = raw.pages.size(), values = raw.values.size();
    int alternative = kNotGiven;
    int pagesRead = 0;
    known.alternative = kNotGiven;
    std::string_view key;
    while (json_.NextMember(key)) {
      bool read = true;
      if (key == "alternative") {
        read = Number(key, alternative);
        known.alternative = alternative;
      } else if (key == "pages") {
        int previousPage = 0;
        read = Array([&] { return ++pagesRead, Page(raw, known, previousPage); });
      } else {
        read = json_.Skip();
      }
      if (!read) return false;
    }
    if (json_.Failed()) return false;
    known.alternative = kNotGiven;
    if (alternative == kNotGiven) alternative = previous + 1;
    if (alternative != kInvalid) previous = alternative;
    // An alternative without pages stands for its first page, empty.
    if (pagesRead == 0) raw.pages.push_back({line, 1, 1});
    // What was not handed on at its page's end (below) is this alternative's.
    for (size_t i = std::min(pages, raw.pages.size()); i < raw.pages.size(); ++i) raw.pages[i].alternative = alternative;
    for (size_t i = std::min(values, raw.values.size()); i < raw.values.size(); ++i) raw.values[i].alternative = alternative;
    return true;
  }

  bool Page(Raw& raw, const Known& known, int& previous) {
    const int line = json_.Line();
    if (!json_.BeginObject()) return false;
    const size_t values = raw.values.size();
    int page = kNotGiven;
    std::string_view key;
    while (json_.NextMember(key)) {
      bool read = true;
      if (key == "page") {
        read = Number(key, page);
      } else if (key == "values") {
        read = Array([&] { return Value(raw); });
      } else {
        read = json_.Skip();
      }
      if (!read) return false;
    }
    if (json_.Failed()) return false;
    if (page == kNotGiven) page = previous + 1;
    if (page != kInvalid) previous = page;
    raw.pages.push_back({line, 1, page});
    for (size_t i = values; i < raw.values.size(); ++i) raw.values[i].page = page;
    // With the screen and the alternative named before their pages, as
    // export writes them, the page is handed on now and not held.
    if (known.screen != kNotGiven && known.alternative != kNotGiven) {
      raw.pages.back().alternative = known.alternative;
      for (size_t i = values; i < raw.values.size(); ++i) raw.values[i].alternative = known.alternative;
      out_.Screen(known.screen, known.line, raw);
      raw.pages.clear();
      raw.values.clear();
    }
    return true;
  }

  bool Value(Raw& raw) {
    RawValue value;
    value.line = json_.Line();
    if (!json_.BeginObject()) return false;
    std::string_view key;
    while (json_.NextMember(key)) {
      const int line = json_.Line();
      if (key == "field") {
        if (!Number(key, value.field)) return false;
      } else if (key == "name" || key == "value") {
        if (!json_.Scalar(scalar_)) return false;
        const bool text = scalar_.kind == JsonScalar::Kind::kString;
        if (key == "name") {
          if (!text) out_.Problem(line, "\"name\" is not a text");
          value.named = text;
          value.name = std::move(scalar_.text);
        } else if (text || scalar_.kind == JsonScalar::Kind::kNumber) {
          value.value = std::move(scalar_.text);
        } else if (scalar_.kind != JsonScalar::Kind::kNull) {
          out_.Problem(line, "\"value\" is not a text, a number or null");
          value.field = kInvalid;
        }
      } else if (!json_.Skip()) {
        return false;
      }
    }
    if (json_.Failed()) return false;
    raw.values.push_back(std::move(value));
    return true;
  }

  JsonReader json_;
  Assembler& out_;
  JsonScalar scalar_;
};

// Where the columns the import reads stand in a CSV row; npos for those
// the header row does not name.
struct CsvColumns {
  size_t screen = std::string::npos, alternative = std::string::npos, page = std::string::npos,
         field = std::string::npos, name = std::string::npos, value = std::string::npos;
};

// One row past the header, its problems told at `rowLine`.
void CsvRow(const std::vector<std::string_view>& fields, int rowLine, const CsvColumns& columns, RawValue& value,
            Assembler& out) {
  if (fields.size() == 1 && Trimmed(fields[0]).empty()) return;
  auto cell = [&](size_t i) { return i < fields.size() ? Trimmed(fields[i]) : std::string_view(); };
  auto number = [&](size_t i, const char* what, bool optional) {
    const std::string_view text = cell(i);
    if (optional && text.empty()) return 1;
    const int n = WholeNumber(text);
    if (n == kInvalid) out.Problem(rowLine, std::string("the ") + what + " \"" + std::string(text) + "\" is not a whole number");
    return n;
  };
  const int screen = number(columns.screen, "screen", false);
  if (screen == 0) {
    if (Lower(cell(columns.name)) == kUnitSystemRowName) {
      out.Units(rowLine, std::string(cell(columns.value)));
    } else {
      out.Problem(rowLine, "screen 0 holds only the unit system, named \"" + std::string(kUnitSystemRowName) + "\"");
    }
    return;
  }
  value.line = rowLine;
  value.alternative = number(columns.alternative, "alternative", true);
  value.page = number(columns.page, "page", true);
  value.field = kNotGiven;
  if (!cell(columns.field).empty()) {
    value.field = number(columns.field, "field", false);
    if (value.field == kNotGiven) value.field = kInvalid;
  }
  // The name only matters where no number is given.
  value.named = value.field == kNotGiven && !cell(columns.name).empty();
  value.name = value.named ? cell(columns.name) : std::string_view();
  const std::string_view text = columns.value < fields.size() ? fields[columns.value] : std::string_view();
  if (screen != kInvalid && out.ScreenOk(screen, rowLine)) out.Value(screen, value, text);
}

// A row read ahead on a thread, as CsvRow reads it where that tells no
// problem of its own; screen 0 for any other row (a blank one, the unit
// system's, a number that is none), which CsvRow reads again from `start`.
struct ReadAheadRow {
  size_t start = 0;  // of the record in the text
  int screen = 0, alternative = 1, page = 1, field = kNotGiven;
  std::string_view name, value;
};

// The rows of text[from, to), which holds whole records, into `rows`;
// false, and no rows, when it holds a quote.
bool ReadAhead(std::string_view text, size_t from, size_t to, const CsvColumns& columns, std::vector<ReadAheadRow>& rows) {
  rows.clear();
  if (text.substr(from, to - from).find('"') != std::string_view::npos) return false;
  // Room for rows of 16 bytes: grown by doubling, the rows were copied and
  // fresh memory touched for every run.
  rows.reserve((to - from) / 16 + 1);
  const std::string_view run = text.substr(0, to);
  CsvRecord record;
  const auto& fields = record.fields;
  std::string error;  // none: without quotes every record stands
  int line = 0;
  for (size_t at = from;;) {
    ReadAheadRow& row = rows.emplace_back();
    row.start = at;
    if (!NextCsvRecord(run, at, line, record, error)) {
      rows.pop_back();
      break;
    }
    if (fields.size() == 1 && Trimmed(fields[0]).empty()) continue;
    auto cell = [&](size_t i) { return i < fields.size() ? Trimmed(fields[i]) : std::string_view(); };
    auto number = [&](size_t i, bool optional) {
      const std::string_view text = cell(i);
      return optional && text.empty() ? 1 : WholeNumber(text);
    };
    const int screen = number(columns.screen, false), alternative = number(columns.alternative, true),
              page = number(columns.page, true);
    int field = kNotGiven;
    if (!cell(columns.field).empty()) {
      field = number(columns.field, false);
      if (field == kInvalid) continue;
      if (field == kNotGiven) field = kInvalid;
    }
    if (screen < 1 || alternative == kInvalid || page == kInvalid) continue;
    row.screen = screen;
    row.alternative = alternative;
    row.page = page;
    row.field = field;
    if (field == kNotGiven) row.name = cell(columns.name);
    row.value = columns.value < fields.size() ? fields[columns.value] : std::string_view();
  }
  return true;
}

// Where the runs of whole lines past `at` end, a few for each thread.
std::vector<size_t> RunEnds(std::string_view text, size_t at, unsigned threads) {
  // Runs small enough that the work keeps a few ahead of the taking and
  // holds no more than those.
  const size_t runs = std::clamp<size_t>((text.size() - at) / 4096, 1, size_t{threads} * 16);
  std::vector<size_t> ends;
  for (size_t r = 1; r < runs; ++r) {
    const size_t aim = std::max(ends.empty() ? at : ends.back(), at + (text.size() - at) * r / runs);
    const size_t lineEnd = text.find('\n', aim);
    ends.push_back(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
  }
  ends.push_back(text.size());
  return ends;
}

// Runs 0 to runs - 1 worked on up to `threads` threads, no more than a few
// ahead of the one taken, and each taken here in their order; `take`
// returning false stops the work. A result taken goes back to the workers
// with its room, for another run.
template <typename Result, typename Work, typename Take>
void InOrder(size_t runs, unsigned threads, Work work, Take take) {
  threads = static_cast<unsigned>(std::min<size_t>(threads, runs));
  std::mutex mutex;
  // Each waits only for what the other does: a wake-up costs more than
  // reading a run's rows.
  std::condition_variable workable, takeable;
  std::vector<std::optional<Result>> done(runs);
  std::vector<Result> spare;
  size_t next = 0, taken = 0;
  bool taking = false;  // the taking waits for run `taken`
  const size_t ahead = size_t{threads} * 2;
  auto worker = [&] {
    Result result;
    for (;;) {
      size_t run = 0;
      {
        std::unique_lock lock(mutex);
        workable.wait(lock, [&] { return next == runs || next < taken + ahead; });
        if (next == runs) return;
        run = next++;
        if (!spare.empty()) {
          result = std::move(spare.back());
          spare.pop_back();
        }
      }
      work(run, result);
      std::lock_guard lock(mutex);
      done[run] = std::move(result);
      result = Result{};
      if (taking && run == taken) takeable.notify_one();
    }
  };
  std::vector<std::jthread> workers;
  for (unsigned t = 0; t < threads; ++t) workers.emplace_back(worker);
  // Taking may throw (out of memory), or stop: the workers then stop taking
  // runs, so that they can be joined.
  struct Stop {
    std::mutex& mutex;
    std::condition_variable& workable;
    size_t& next;
    size_t runs;
    ~Stop() {
      std::lock_guard lock(mutex);
      next = runs;
      workable.notify_all();
    }
  } stop{mutex, workable, next, runs};
  Result result;
  for (size_t run = 0; run < runs; ++run) {
    {
      std::unique_lock lock(mutex);
      if (run > 0) spare.push_back(std::move(result));
      taken = run;
      workable.notify_one();
      taking = true;
      takeable.wait(lock, [&] { return done[run].has_value(); });
      taking = false;
      result = std::move(*done[run]);
      done[run].reset();
    }
    if (!take(run, result)) return;
  }
}

struct ReadAheadRun {
  std::vector<ReadAheadRow> rows;
  bool quoted = false;  // the run holds a quote: no rows
};

// The rows past the header at `at`, read ahead in runs of whole lines on
// `threads` threads and placed here one by one in the input's order, as one
// walk places them. A quoted field may hold a line end, which then ends no
// record: at the first run that holds a quote, false, with `at` and `line`
// where one walk goes on (the rows before held no quote, so that the run
// starts a record); true when every row was placed.
bool ReadCsvRows(std::string_view text, size_t& at, int& line, const CsvColumns& columns, unsigned threads,
                 Assembler& out) {
  // Placing the rows takes longer than reading them: more readers only wait.
  threads = std::min(threads, 4u);
  const size_t first = at;
  const std::vector<size_t> ends = RunEnds(text, at, threads);
  bool quoted = false;
  CsvRecord record;
  std::string error;
  RawValue value;
  InOrder<ReadAheadRun>(
      ends.size(), threads,
      [&](size_t run, ReadAheadRun& read) {
        read.quoted = !ReadAhead(text, run == 0 ? first : ends[run - 1], ends[run], columns, read.rows);
      },
      [&](size_t run, ReadAheadRun& read) {
        if (read.quoted) {
          at = run == 0 ? first : ends[run - 1];
          quoted = true;
          return false;
        }
        for (const ReadAheadRow& row : read.rows) {
          const int rowLine = ++line;
          if (row.screen == 0) {
            size_t start = row.start;
            int before = rowLine - 1;
            NextCsvRecord(text, start, before, record, error);
            CsvRow(record.fields, rowLine, columns, value, out);
            continue;
          }
          value.line = rowLine;
          value.alternative = row.alternative;
          value.page = row.page;
          value.field = row.field;
          value.named = !row.name.empty();
          value.name = row.name;
          if (out.ScreenOk(row.screen, rowLine)) out.Value(row.screen, value, row.value);
        }
        return true;
      });
  return !quoted;
}

// A run's pages placed on its worker's thread, as one walk places them,
// for a run whose rows all place a value plainly: none tells a problem,
// names its field, needs converting or comes back to a page left.
struct PlacedRun {
  bool placed = true;
  std::vector<std::pair<PageKey, AssembledPage>> pages;  // keys rising; lines counted from the run's first
  std::optional<bool> metric;                            // the run's last unit system row's
  size_t lines = 0;
  std::vector<ReadAheadRow> rows;  // room for reading
};

void PlaceRun(const description::ProgramDescription& description, std::string_view text, const CsvColumns& columns,
              PlacedRun& run) {
  run.placed = true;
  run.pages.clear();
  run.metric.reset();
  run.lines = run.rows.size();
  CsvRecord record;
  std::string error;
  const int screens = static_cast<int>(description.screens.size());
  for (size_t i = 0; i < run.rows.size(); ++i) {
    const ReadAheadRow& row = run.rows[i];
    const int line = static_cast<int>(i + 1);
    if (row.screen == 0) {
      size_t start = row.start;
      int before = 0;
      NextCsvRecord(text, start, before, record, error);
      const auto& fields = record.fields;
      if (fields.size() == 1 && Trimmed(fields[0]).empty()) continue;
      auto cell = [&](size_t c) { return c < fields.size() ? Trimmed(fields[c]) : std::string_view(); };
      if (WholeNumber(cell(columns.screen)) != 0 || Lower(cell(columns.name)) != kUnitSystemRowName) {
        run.placed = false;
        return;
      }
      const std::string wanted = Lower(cell(columns.value));
      if (Lower(UnitSystemName(description, false)) == wanted) {
        run.metric = false;
      } else if (Lower(UnitSystemName(description, true)) == wanted) {
        run.metric = true;
      } else {
        run.placed = false;
        return;
      }
      continue;
    }
    if (row.screen > screens) {
      run.placed = false;
      return;
    }
    const auto& def = description.screens[static_cast<size_t>(row.screen - 1)];
    const int fields = static_cast<int>(std::min<size_t>(def.fieldCount, data::kValueEntries - 1));
    if (row.field < 1 || row.field > fields || !PageInLimits(def, row.screen, row.alternative, row.page) ||
        row.value.size() > data::kValueCapacity || std::any_of(row.value.begin(), row.value.end(), NotPlain)) {
      run.placed = false;
      return;
    }
    const PageKey key{row.screen, row.alternative, row.page};
    if (run.pages.empty() || run.pages.back().first != key) {
      if (!run.pages.empty() && key < run.pages.back().first) {
        run.placed = false;
        return;
      }
      run.pages.emplace_back(key, NewPage(static_cast<size_t>(fields), row.page, line));
    }
    AssembledPage& page = run.pages.back().second;
    const size_t f = static_cast<size_t>(row.field - 1);
    if (page.givenOn[f] != 0) {
      run.placed = false;
      return;
    }
    page.givenOn[f] = line;
    page.values.values[f] = row.value;
    page.values.cards.push_back({row.field, line});
  }
}

// The rows past the header at `at` placed on pages in runs of lines on up
// to `threads` threads, and the runs' pages joined here in order; false,
// with nothing placed, where a run has a row that needs one walk.
bool PlaceCsvRows(const description::ProgramDescription& description, std::string_view text, size_t at, int line,
                  const CsvColumns& columns, unsigned threads, Assembler& out) {
  threads = std::min(threads, 8u);
  const std::vector<size_t> ends = RunEnds(text, at, threads);
  std::vector<std::pair<PageKey, AssembledPage>> pages;
  std::optional<bool> metric;
  bool placed = true;
  InOrder<PlacedRun>(
      ends.size(), threads,
      [&](size_t run, PlacedRun& result) {
        if (!ReadAhead(text, run == 0 ? at : ends[run - 1], ends[run], columns, result.rows)) {
          result.placed = false;
          return;
        }
        PlaceRun(description, text, columns, result);
      },
      [&](size_t, PlacedRun& result) {
        placed = result.placed;
        if (!placed) return false;
        if (result.metric) metric = result.metric;
        for (auto& [key, page] : result.pages) {
          for (CardLine& card : page.values.cards) card.line += line;
          for (int& given : page.givenOn)
            if (given != 0) given += line;
          if (pages.empty() || pages.back().first < key) {
            pages.emplace_back(key, std::move(page));
            continue;
          }
          // The page the run before ended with, its values given on.
          AssembledPage& last = pages.back().second;
          if (key < pages.back().first) return placed = false;
          for (size_t f = 0; f < page.givenOn.size(); ++f) {
            if (page.givenOn[f] == 0) continue;
            if (last.givenOn[f] != 0) return placed = false;
            last.givenOn[f] = page.givenOn[f];
            last.values.values[f] = std::move(page.values.values[f]);
          }
          last.values.cards.insert(last.values.cards.end(), page.values.cards.begin() + 1, page.values.cards.end());
        }
        line += static_cast<int>(result.lines);
        return true;
      });
  if (placed) out.Placed(std::move(pages), metric);
  return placed;
}

// CSV: a header row naming the columns, then a row a value.
void ReadCsv(const description::ProgramDescription& description, std::string_view text, Assembler& out,
             unsigned threads) {
  size_t at = 0;
  int line = 0;
  CsvRecord record;
  const auto& fields = record.fields;
  std::string error;
  if (!NextCsvRecord(text, at, line, record, error)) {
    out.Problem(1, error.empty() ? "no header row" : error);
    return;
  }
  std::map<std::string, size_t> named;
  for (size_t i = 0; i < fields.size(); ++i) named.emplace(Lower(Trim(fields[i])), i);
  auto column = [&](const char* name) {
    const auto found = named.find(name);
    return found == named.end() ? std::string::npos : found->second;
  };
  CsvColumns columns;
  columns.screen = column("screen");
  columns.alternative = column("alternative");
  columns.page = column("page");
  columns.field = column("field");
  columns.name = column("name");
  columns.value = column("value");
  if (columns.screen == std::string::npos || columns.value == std::string::npos ||
      (columns.field == std::string::npos && columns.name == std::string::npos)) {
    out.Problem(1, "the header row names no \"screen\", \"field\" or \"name\", and \"value\" columns: " +
                       std::string(kCsvHeader));
    return;
  }
  if (threads > 1 && PlaceCsvRows(description, text, at, line, columns, threads, out)) return;
  if (threads > 1 && ReadCsvRows(text, at, line, columns, threads, out)) return;
  RawValue value;
  for (;;) {
    const int rowLine = line + 1;
    if (!NextCsvRecord(text, at, line, record, error)) break;
    CsvRow(fields, rowLine, columns, value, out);
  }
  if (!error.empty()) out.Problem(line, error);
}

}  // namespace

ImportedValues ImportValues(const description::ProgramDescription& description, std::string_view text,
                            ImportFormat format, unsigned threads) {
  Assembler out(description);
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (format == ImportFormat::kByContent)
    format = first != std::string_view::npos && text[first] == '{' ? ImportFormat::kJson : ImportFormat::kCsv;
  if (format == ImportFormat::kJson) {
    JsonImport(text, out).Read();
  } else {
    ReadCsv(description, text, out, threads);
  }
  return out.Finish();
}

}  // namespace inpc

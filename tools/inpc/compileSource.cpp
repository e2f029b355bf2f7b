#include "compileSource.h"

#include <algorithm>
#include <optional>
#include <cctype>
#include <set>
#include <string>

#include "authoringChecks.h"
#include "cp437.h"
#include "description/cardText.h"
#include "description/descriptionRecords.h"
#include "description/packedBlanks.h"
#include "descriptionWriter.h"
#include "sourceTable.h"

namespace inpc {

using description::StoredText;

namespace {

// The format sets no capacity; the list of choices shows about 68 characters of it.
constexpr size_t kChoiceDescriptionCapacity = text::Text::kCapacity;
constexpr size_t kMaxTrailer = 128;
constexpr int kRuleFields = 80;

std::optional<std::string> ParseHex(std::string_view text) {
  std::string out;
  int nibbles = 0;
  unsigned current = 0;
  for (char c : text) {
    if (c == ' ' || c == '_') {
      if (nibbles == 1) return std::nullopt;
      continue;
    }
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    current = current * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
    if (++nibbles == 2) {
      out += static_cast<char>(current);
      current = 0;
      nibbles = 0;
    }
  }
  if (nibbles != 0) return std::nullopt;
  return out;
}

std::string Describe(uint8_t c) {
  return "code " + std::to_string(c) + " (" + Cp437ToUtf8(std::string(1, static_cast<char>(c))) + ")";
}

// A text member as stored: packed blanks made from the text, or the stored
// bytes given as { bytes = "hex" }. The capacity counts the shown characters.
StoredText StoredOf(const SourceTable& t, const toml::node& node, std::string_view member, size_t capacity) {
  if (const auto* raw = node.as_table()) {
    const SourceTable r(*raw, t.File(), t.Where().empty() ? std::string(member) : t.Where() + ", " + std::string(member));
    r.AllowOnly({"bytes"});
    const toml::node* bytesNode = raw->get("bytes");
    if (!bytesNode || !bytesNode->is_string()) r.FailHere("a stored text is written { bytes = \"hex digits\" }");
    const auto bytes = ParseHex(bytesNode->as_string()->get());
    if (!bytes) r.FailAt(*bytesNode, "bytes", "must be pairs of hex digits, blanks allowed between bytes");
    if (bytes->size() > 255) r.FailAt(*bytesNode, "bytes", std::to_string(bytes->size()) + " bytes are more than a stored text holds (255)");
    const size_t shown = description::ExpandedText(*bytes).Length();
    if (shown > capacity) {
      r.FailAt(*bytesNode, "bytes", "the text shows " + std::to_string(shown) + " characters, over the capacity of " + std::to_string(capacity));
    }
    return StoredText(*bytes);
  }
  const std::string text = t.TextOf(node, member, capacity);
  const auto stored = description::StoreText(text, true);
  if (!stored) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      const auto c = static_cast<uint8_t>(text[i]);
      if (c >= 128) {
        t.FailAt(node, member, "the character " + Describe(c) + " at position " + std::to_string(i + 1) +
                                   " cannot be stored: a character above 127 can only be the last of a text");
      }
    }
    t.FailAt(node, member, "the text cannot be stored");
  }
  return *stored;
}

StoredText StoredMember(const SourceTable& t, std::string_view key, size_t capacity, std::string_view fallback = {}) {
  const toml::node* node = t.Table().get(key);
  if (!node) return *description::StoreText(fallback, true);
  return StoredOf(t, *node, key, capacity);
}

// A default or a choice code becomes a value on a card, where it may not
// hold what separates values, ends a line or ends the file.
void RefuseCardBreaking(const SourceTable& t, std::string_view key, const StoredText& stored) {
  const auto shown = description::ExpandedText(stored.View());
  if (const auto at = description::CardBreakingAt(shown.View())) {
    t.Fail(key, "holds " + description::CardBreakingName(shown.View()[*at]) + " at position " + std::to_string(*at + 1) +
                    ": a value may not hold \"/\", a line end or the byte 0x1A, which would break its card");
  }
}

template <size_t N>
void TextLines(const SourceTable& t, std::string_view key, size_t capacity, std::array<StoredText, N>& lines) {
  const toml::array* a = t.Array(key);
  if (!a) return;
  if (a->size() > N) t.FailAt(*a->get(N), key, "at most " + std::to_string(N) + " lines, this list has " + std::to_string(a->size()));
  for (size_t i = 0; i < a->size(); ++i) {
    lines[i] = StoredOf(t, *a->get(i), std::string(key) + " line " + std::to_string(i + 1), capacity);
  }
}

void ForbidWhen(const SourceTable& t, bool forbidden, std::initializer_list<std::string_view> keys, const std::string& why) {
  if (!forbidden) return;
  for (auto key : keys) {
    if (t.Has(key)) t.Fail(key, "is not stored " + why);
  }
}

struct HeaderFlags {
  bool current = true;
  bool metric = false;
  bool warning = false;
  AuthoringIntent intent;
};

description::HeaderImage CompileHeader(const SourceTable& p, HeaderFlags& flags, const CompileOptions& options) {
  p.AllowOnly({"layout", "layoutNumber", "title", "version", "freeFormat", "metricValues", "warningLimits",
               "firstFieldLetterM", "writeEmptyCards", "dataExtension", "runProgram", "pauseAfterRun",
               "description", "unitsNames", "copyDefaultData", "screenCount", "offsetBase", "trailer",
               "englishDefaults"});
  std::string layout = "current";
  if (p.Has("layout")) {
    layout = p.TextOf(*p.Table().get("layout"), "layout", 20);
    if (layout != "current" && layout != "early") p.Fail("layout", "\"" + layout + "\" is not a layout; write \"current\" or \"early\"");
  }
  flags.current = layout == "current" && !options.early;
  const std::string why = flags.current ? "in the current layout" : "in the early layout";
  ForbidWhen(p, !flags.current, {"layoutNumber", "unitsNames", "copyDefaultData", "screenCount", "offsetBase"}, why);
  ForbidWhen(p, flags.current, {"trailer"}, why);

  description::HeaderImage h;
  const StoredText title = StoredMember(p, "title", description::kTitleCapacity);
  if (flags.current) {
    h.firstText = StoredMember(p, "layoutNumber", description::kTitleCapacity, "1988");
    if (!description::IsCurrentLayout(h)) {
      p.Fail("layoutNumber", "must be a number of 1988 or more, or the file reads as the early layout");
    }
    h.title = title;
  } else {
    h.firstText = title;
    // A title that reads as a number of 1988 or more would make the file current.
    if (description::IsCurrentLayout(h)) {
      p.Fail("title", "an early-layout title may not be a number of 1988 or more (the file would read as the current layout)");
    }
  }
  h.versionText = StoredMember(p, "version", description::kTitleCapacity);
  if (const toml::node* kind = p.Table().get("freeFormat")) {
    if (const auto* s = kind->as_string()) {
      const std::string v(s->get());
      if (v.size() > 1) p.FailAt(*kind, "freeFormat", "\"" + v + "\" is not a kind; write \"V\", \"Y\" or \"\" (none)");
      h.freeFormatKind = v.empty() ? 0 : static_cast<uint8_t>(v[0]);
    } else {
      h.freeFormatKind = static_cast<uint8_t>(p.IntegerOf(*kind, "freeFormat", 0, 255));
    }
  }
  h.hasMetricValues = p.Switch("metricValues", 0);
  h.hasWarningLimits = p.Switch("warningLimits", 0);
  flags.metric = h.hasMetricValues != 0;
  flags.warning = h.hasWarningLimits != 0;
  flags.intent.englishDefaults = p.Switch("englishDefaults", 0) != 0;
  h.firstFieldLetterM = p.Switch("firstFieldLetterM", 0);
  h.writeEmptyCards = p.Switch("writeEmptyCards", 0);
  h.dataExtension = StoredMember(p, "dataExtension", description::kExtensionCapacity);
  h.runProgram = StoredMember(p, "runProgram", description::kRunProgramCapacity);
  h.pauseAfterRun = p.Switch("pauseAfterRun", 0);
  TextLines(p, "description", description::kLineCapacity, h.descriptionLines);
  if (flags.current) {
    h.unitsNames = {*description::StoreText("English", true), *description::StoreText("SI Metric", true)};
    if (const toml::array* names = p.Array("unitsNames")) {
      if (names->size() != 2) p.Fail("unitsNames", "must name both unit systems: [\"English\", \"SI Metric\"]");
    }
    TextLines(p, "unitsNames", description::kLabelCapacity, h.unitsNames);
    h.copyDefaultData = p.Switch("copyDefaultData", 1);
    h.offsetBase = static_cast<int32_t>(p.Integer("offsetBase", INT32_MIN, INT32_MAX, 0));
  }
  return h;
}

description::RuleBytes CompileRule(const SourceTable& r, size_t fieldCount) {
  r.AllowOnly({"require", "exclude", "separator", "raw"});
  description::RuleBytes bytes{};
  if (r.Has("raw")) {
    if (r.Has("require") || r.Has("exclude") || r.Has("separator")) r.Fail("raw", "a raw rule stands alone, without require, exclude or separator");
    const toml::node& node = *r.Table().get("raw");
    if (!node.is_string()) r.FailAt(node, "raw", "must be a text of 40 hex digits (the 20 stored bytes)");
    const auto raw = ParseHex(node.as_string()->get());
    if (!raw || raw->size() != bytes.size()) r.FailAt(node, "raw", "must be 40 hex digits (the 20 stored bytes)");
    std::copy(raw->begin(), raw->end(), bytes.begin());
    return bytes;
  }
  const bool separator = r.Switch("separator", 0) != 0;
  const toml::array* require = r.Array("require");
  const toml::array* exclude = r.Array("exclude");
  const bool marks = (require && !require->empty()) || (exclude && !exclude->empty());
  if (separator && marks) r.Fail("separator", "a separator names no fields; drop require and exclude, or separator");
  if (!separator && !marks) r.FailHere("a rule must require or exclude at least one field; write separator = true for a separator");
  std::set<int64_t> required;
  auto mark = [&](const toml::array* list, std::string_view key, bool isRequired) {
    if (!list) return;
    for (const auto& item : *list) {
      const auto* n = item.as_integer();
      if (!n) r.FailAt(item, key, "must list field numbers, as in [2, 5]");
      const int64_t f = n->get();
      if (f < 1) r.FailAt(item, key, "field " + std::to_string(f) + " does not exist; fields count from 1");
      if (f > kRuleFields) r.FailAt(item, key, "field " + std::to_string(f) + " is above 80; a rule covers fields 1 to 80");
      if (static_cast<size_t>(f) > fieldCount) {
        r.FailAt(item, key, "field " + std::to_string(f) + " does not exist; the screen has " + std::to_string(fieldCount) + " fields");
      }
      if (isRequired) {
        required.insert(f);
      } else if (required.count(f)) {
        r.FailAt(item, key, "field " + std::to_string(f) + " is both required and excluded");
      }
      const size_t index = static_cast<size_t>(f - 1);
      const int shift = 6 - 2 * static_cast<int>(index % 4);
      bytes[index / 4] = static_cast<uint8_t>(bytes[index / 4] | ((isRequired ? 2 : 1) << shift));
    }
  };
  mark(require, "require", true);
  mark(exclude, "exclude", false);
  return bytes;
}

text::Real6 Limit(const SourceTable& f, std::string_view key, bool stored, const char* why) {
  if (!stored && f.Has(key)) f.Fail(key, std::string("is not stored: ") + why);
  return f.Number(key);
}

description::FieldImage CompileField(const SourceTable& f, const HeaderFlags& flags, size_t number,
                                     const std::vector<description::FieldImage>& earlier) {
  f.AllowOnly({"name", "width", "required", "column", "row", "default", "prompt", "high", "low", "highMetric",
               "lowMetric", "warningHigh", "warningLow", "warningHighMetric", "warningLowMetric", "units",
               "unitsMetric", "choices", "memberFile", "help", "sameHelpAs"});
  description::FieldImage d;
  d.name = StoredMember(f, "name", description::kLongTextCapacity);
  const auto width = f.Integer("width", 0, 127, 0);
  if (f.Has("required") && !f.Table().get("required")->is_boolean()) f.Fail("required", "must be true or false");
  d.widthAndRequired = static_cast<uint8_t>(width | (f.Switch("required", 0) ? 0x80 : 0));
  d.column = static_cast<uint8_t>(f.Integer("column", 0, 255, 0));
  d.row = static_cast<uint8_t>(f.Integer("row", 0, 255, 0));
  d.defaultValue = StoredMember(f, "default", description::kLongTextCapacity);
  RefuseCardBreaking(f, "default", d.defaultValue);
  d.prompt = StoredMember(f, "prompt", description::kLongTextCapacity);
  d.highLimit = f.Number("high");
  d.lowLimit = f.Number("low");
  const char* noMetric = "the description has no metric values (set metricValues = true in [program])";
  const char* noWarning = "the description has no warning limits (set warningLimits = true in [program])";
  d.highLimitMetric = Limit(f, "highMetric", flags.metric, noMetric);
  d.lowLimitMetric = Limit(f, "lowMetric", flags.metric, noMetric);
  d.warningHigh = Limit(f, "warningHigh", flags.warning, noWarning);
  d.warningLow = Limit(f, "warningLow", flags.warning, noWarning);
  const bool both = flags.metric && flags.warning;
  const char* noBoth = flags.metric ? noWarning : noMetric;
  d.warningHighMetric = Limit(f, "warningHighMetric", both, noBoth);
  d.warningLowMetric = Limit(f, "warningLowMetric", both, noBoth);
  ForbidWhen(f, !flags.current, {"units", "unitsMetric"}, "in the early layout");
  d.unitsName = StoredMember(f, "units", description::kLabelCapacity);
  d.unitsNameMetric = StoredMember(f, "unitsMetric", description::kLabelCapacity);

  if (f.Has("memberFile")) {
    if (f.Has("choices")) f.Fail("memberFile", "a field takes its choices from a member file or from a list, not both");
    const toml::node& node = *f.Table().get("memberFile");
    const std::string name = f.TextOf(node, "memberFile", 8);
    if (name.empty() || name.find_first_of(" ./\\:]") != std::string::npos) {
      f.FailAt(node, "memberFile", "must be a file name of 1 to 8 characters without extension, blanks or path");
    }
    d.choices.push_back({StoredText("[" + name + "]"), StoredText()});
  } else if (const toml::array* choices = f.Array("choices")) {
    if (choices->size() > 255) f.FailAt(*choices->get(255), "choices", "at most 255 choices");
    size_t k = 0;
    for (const auto& item : *choices) {
      ++k;
      const auto* table = item.as_table();
      if (!table) f.FailAt(item, "choices", "each choice is written { code = \"...\", description = \"...\" }");
      const SourceTable c(*table, f.File(), f.Where() + ", choice " + std::to_string(k));
      c.AllowOnly({"code", "description"});
      if (!c.Has("code")) c.FailHere("a choice needs a code (up to 10 characters)");
      description::ChoiceImage choice;
      choice.code = StoredMember(c, "code", description::kChoiceCodeCapacity);
      RefuseCardBreaking(c, "code", choice.code);
      choice.description = StoredMember(c, "description", kChoiceDescriptionCapacity);
      d.choices.push_back(std::move(choice));
    }
  }

  if (f.Has("sameHelpAs")) {
    if (f.Has("help")) f.Fail("sameHelpAs", "a field has its own help or shares another's, not both");
    const toml::node& node = *f.Table().get("sameHelpAs");
    const int64_t other = f.IntegerOf(node, "sameHelpAs", 1, description::kMaxFieldsPerScreen);
    if (static_cast<size_t>(other) >= number) {
      f.FailAt(node, "sameHelpAs", "field " + std::to_string(other) + " is not an earlier field of this screen (this is field " +
                                       std::to_string(number) + "); help can only be shared with a field before it");
    }
    if (flags.current) {
      d.help = earlier[static_cast<size_t>(other - 1)].help;
    } else {
      d.help[5] = StoredText("_" + std::to_string(other));
    }
  } else {
    TextLines(f, "help", description::kLineCapacity, d.help);
    // In the early layout a sixth line stored as "_n" shares field n's help
    // ("_" and a blank are packed into one byte, which is text). Only the
    // stored-bytes form may hold a reference that names no earlier field (the
    // loader then shows it as text), as decompiled files can.
    const toml::array* help = f.Array("help");
    const bool storedForm = help && help->size() == 6 && help->get(5)->is_table();
    if (!flags.current && !storedForm && description::HelpReferenceNumber(d.help[5]) &&
        description::SharedHelpField(d.help[5], static_cast<int>(number)) == 0) {
      f.FailAt(*help->get(5), "help line 6",
               "\"" + description::ExpandedText(d.help[5].View()).Str() +
                   "\" shares the help of a field that is not an earlier field of this screen; the early "
                   "layout reads a sixth line beginning with \"_\" as a reference to an earlier field");
    }
  }
  return d;
}

std::string FieldWhere(const std::string& screenWhere, size_t number, const toml::table& field) {
  std::string where = screenWhere + ", field " + std::to_string(number);
  if (const toml::node* name = field.get("name"); name && name->is_string()) {
    where += " (" + std::string(name->as_string()->get()) + ")";
  }
  return where;
}

description::ScreenImage CompileScreen(const SourceTable& s, const HeaderFlags& flags) {
  s.AllowOnly({"section", "maxPages", "maxAlternatives", "interleavePages", "cards", "alternativeLabel", "pageLabel",
               "shortInput", "text", "rule", "field"});
  description::ScreenImage d;
  d.maxPages = static_cast<int16_t>(s.Integer("maxPages", INT16_MIN, INT16_MAX, 1));
  d.maxAlternatives = static_cast<int16_t>(s.Integer("maxAlternatives", INT16_MIN, INT16_MAX, 1));
  d.sectionName = StoredMember(s, "section", description::kLabelCapacity);
  d.interleavePages = s.Switch("interleavePages", 0);
  if (const toml::array* cards = s.Array("cards")) {
    if (cards->size() > d.cards.size()) s.FailAt(*cards->get(d.cards.size()), "cards", "a screen has at most 10 cards");
    for (size_t i = 0; i < cards->size(); ++i) {
      const auto* table = cards->get(i)->as_table();
      if (!table) s.FailAt(*cards->get(i), "cards", "each card is written { id = \"B1\", fields = 4 }");
      const SourceTable c(*table, s.File(), s.Where() + ", card " + std::to_string(i + 1));
      c.AllowOnly({"id", "fields"});
      d.cards[i].id = StoredMember(c, "id", description::kCardIdCapacity);
      d.cards[i].fieldCount = static_cast<uint8_t>(c.Integer("fields", 0, 255, 0));
    }
  }
  d.alternativeLabel = StoredMember(s, "alternativeLabel", description::kLabelCapacity);
  d.pageLabel = StoredMember(s, "pageLabel", description::kLabelCapacity);
  ForbidWhen(s, !flags.current, {"shortInput"}, "in the early layout");
  d.shortInputCount = flags.current ? static_cast<int16_t>(s.Integer("shortInput", INT16_MIN, INT16_MAX, description::kAllFieldsShort)) : 0;

  if (const toml::array* texts = s.TableArray("text")) {
    if (texts->size() > d.texts.size()) s.FailAt(*texts->get(d.texts.size()), "text", "a screen has at most 10 fixed texts");
    for (size_t i = 0; i < texts->size(); ++i) {
      const SourceTable t(*texts->get(i)->as_table(), s.File(), s.Where() + ", text " + std::to_string(i + 1));
      t.AllowOnly({"text", "column", "row"});
      d.texts[i].text = StoredMember(t, "text", description::kLineCapacity);
      d.texts[i].column = static_cast<uint8_t>(t.Integer("column", 0, 255, 0));
      d.texts[i].row = static_cast<uint8_t>(t.Integer("row", 0, 255, 0));
    }
  }

  const toml::array* fields = s.TableArray("field");
  const size_t fieldCount = fields ? fields->size() : 0;
  if (fieldCount > static_cast<size_t>(description::kMaxFieldsPerScreen)) {
    s.FailAt(*fields->get(description::kMaxFieldsPerScreen), "field",
             std::to_string(fieldCount) + " fields are more than a screen holds (125)");
  }
  if (const toml::array* rules = s.TableArray("rule")) {
    if (rules->size() > 255) s.FailAt(*rules->get(255), "rule", "a screen has at most 255 rules");
    for (size_t i = 0; i < rules->size(); ++i) {
      const SourceTable r(*rules->get(i)->as_table(), s.File(), s.Where() + ", rule " + std::to_string(i + 1));
      d.rules.push_back(CompileRule(r, fieldCount));
    }
  }
  for (size_t i = 0; i < fieldCount; ++i) {
    const auto& table = *fields->get(i)->as_table();
    const SourceTable f(table, s.File(), FieldWhere(s.Where(), i + 1, table));
    d.fields.push_back(CompileField(f, flags, i + 1, d.fields));
  }
  return d;
}

// The first error of the whole description ends the compile at its member;
// warnings are handed to the caller.
void CheckWholeDescription(const description::DescriptionImage& image, const AuthoringIntent& intent,
                           const toml::array& screens, const std::string& fileName, const CompileOptions& options) {
  for (const auto& problem : CheckAuthoring(image, intent)) {
    const toml::table& screen = *screens.get(problem.screen - 1)->as_table();
    const std::string screenWhere = "screen " + std::to_string(problem.screen);
    const toml::table* table = &screen;
    std::string where = screenWhere;
    if (problem.field > 0) {
      table = screen.get("field")->as_array()->get(problem.field - 1)->as_table();
      where = FieldWhere(screenWhere, problem.field, *table);
    } else if (problem.card > 0) {
      table = screen.get("cards")->as_array()->get(problem.card - 1)->as_table();
      where = screenWhere + ", card " + std::to_string(problem.card);
    }
    const SourceTable t(*table, fileName, where);
    if (problem.error) t.Fail(problem.member, problem.message);
    if (options.warnings) options.warnings->push_back(t.ErrorAt(problem.member, problem.message));
  }
}

}  // namespace

namespace {

struct TextStart {
  uint32_t line = 0, column = 0;
  bool severalLines = false;
};

// Where the text that a source leaves open begins: a quote not closed on its
// line, or three quotes not closed before the end. Comments and closed texts
// are passed over; escapes count only in texts in double quotes.
std::optional<TextStart> UnclosedText(std::string_view source) {
  uint32_t line = 1, column = 1;
  size_t i = 0;
  auto step = [&] {
    if (source[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    ++i;
  };
  while (i < source.size()) {
    const char c = source[i];
    if (c == '#') {
      while (i < source.size() && source[i] != '\n') step();
      continue;
    }
    if (c != '"' && c != '\'') {
      step();
      continue;
    }
    const TextStart start{line, column, source.substr(i, 3) == std::string(3, c)};
    const std::string close = start.severalLines ? std::string(3, c) : std::string(1, c);
    for (size_t k = 0; k < close.size(); ++k) step();
    bool closed = false;
    while (i < source.size()) {
      if (!start.severalLines && source[i] == '\n') break;
      if (c == '"' && source[i] == '\\' && i + 1 < source.size()) {
        step();
        step();
        continue;
      }
      if (source.substr(i, close.size()) == close) {
        for (size_t k = 0; k < close.size(); ++k) step();
        closed = true;
        break;
      }
      step();
    }
    if (!closed) return start;
  }
  return std::nullopt;
}

}  // namespace

toml::table ParseToml(const std::string& text, const std::string& fileName) {
  try {
    return toml::parse(text, fileName);
  } catch (const toml::parse_error& e) {
    const std::string description(e.description());
    if (description.find("string") != std::string::npos) {
      if (const auto start = UnclosedText(text); start && start->line <= e.source().begin.line) {
        throw SourceFailure({fileName, start->line, start->column, "",
                             start->severalLines ? "the text that begins here has no closing quotes before the end "
                                                   "of the file; end it with the same three quotes it begins with"
                                                 : "the text that begins here has no closing quote on its line; end "
                                                   "it with the quote it begins with (a text of several lines is "
                                                   "written between three quotes: \"\"\"...\"\"\")"});
      }
    }
    throw SourceFailure({fileName, e.source().begin.line, e.source().begin.column, "", description});
  }
}

description::DescriptionImage CompileSource(const std::string& text, const std::string& fileName, const CompileOptions& options) {
  const toml::table root = ParseToml(text, fileName);
  const SourceTable top(root, fileName, "");
  top.AllowOnly({"program", "screen"});
  const toml::node* program = root.get("program");
  if (!program || !program->is_table()) top.FailHere("the source needs a [program] table with the header");
  const SourceTable p(*program->as_table(), fileName, "program");

  description::DescriptionImage image;
  HeaderFlags flags;
  image.header = CompileHeader(p, flags, options);

  const toml::array* screens = top.TableArray("screen");
  if (!screens || screens->empty()) top.FailHere("a description needs at least one [[screen]]");
  if (screens->size() > 255) top.FailAt(*screens->get(255), "screen", "a description has at most 255 screens");
  int sections = 1;
  for (size_t i = 0; i < screens->size(); ++i) {
    const SourceTable s(*screens->get(i)->as_table(), fileName, "screen " + std::to_string(i + 1));
    image.screens.push_back(CompileScreen(s, flags));
    if (i > 0 && !image.screens.back().sectionName.Empty() && ++sections > description::kMaxSections) {
      s.Fail("section", "this is section 7; a description has at most 6 sections");
    }
  }
  if (flags.current) {
    image.header.screenCountWord =
        static_cast<int16_t>(p.Integer("screenCount", INT16_MIN, INT16_MAX, static_cast<int64_t>(image.screens.size())));
  } else if (const toml::node* trailer = p.Table().get("trailer")) {
    const auto bytes = trailer->is_string() ? ParseHex(trailer->as_string()->get()) : std::nullopt;
    if (!bytes) p.FailAt(*trailer, "trailer", "must be a text of hex digits (the bytes after the last screen)");
    if (bytes->size() > kMaxTrailer) p.FailAt(*trailer, "trailer", "at most 128 bytes may follow the last screen");
    image.trailer.assign(bytes->begin(), bytes->end());
  } else {
    inpc::FitEarlyTrailer(image);
  }
  CheckWholeDescription(image, flags.intent, *screens, fileName, options);
  return image;
}

}  // namespace inpc

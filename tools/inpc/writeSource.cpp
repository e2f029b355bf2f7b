#include "writeSource.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cp437.h"
#include "description/descriptionRecords.h"
#include "description/freeFormatKind.h"
#include "description/packedBlanks.h"
#include "descriptionWriter.h"
#include "real6Text.h"

namespace inpc {

using description::StoredText;

namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
  std::string out;
  // Room for a blank, two hex digits and the terminating zero. The bytes 41 and 0A come out as "41
  // 0A", with no blank in front.
  char two[4];
  for (size_t i = 0; i < n; ++i) {
    std::snprintf(two, sizeof two, i == 0 ? "%02X" : " %02X", bytes[i]);
    out += two;
  }
  return out;
}

// The cast to unsigned bytes matters where char is signed: a byte above 7F would otherwise be
// widened as a negative number and print more than two digits.
std::string Hex(std::string_view bytes) { return Hex(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()); }

std::string RawText(const StoredText& stored) { return "{ bytes = \"" + Hex(stored.View()) + "\" }"; }

// The expanded text when packing it again gives the stored bytes back,
// otherwise the stored bytes themselves.
std::string TextValue(const StoredText& stored) {
  const text::Text shown = description::ExpandedText(stored.View());
  const auto again = description::StoreText(shown.View(), true);
  if (again && again->View() == stored.View()) return QuotedText(shown.View());
  return RawText(stored);
}

bool IsEmptyText(const StoredText& t) { return t.Empty(); }

// As the loader reads a sixth early help line: "_" and the number of an
// earlier field shares that field's help; any other "_" line is plain text
// to the loader, which the compiler takes only in the stored-bytes form.
bool IsOddReference(const StoredText& sixth, size_t number) {
  // The qualified SharedHelpField called here is the description library's, which takes the sixth
  // line alone; the local function of the same name below takes the whole help block.
  return description::HelpReferenceNumber(sixth) &&
         description::SharedHelpField(sixth, static_cast<int>(number)) == 0;
}

// The inverse of SourceTable::Switch: 0 and 1 become words, while a value such as 2 stays a number
// so that the byte survives the round trip.
std::string Switch(uint8_t value) {
  if (value == 0) return "false";
  if (value == 1) return "true";
  return std::to_string(value);
}

class Out {
 public:
  void Line(const std::string& s = {}) { text_ += s + "\n"; }
  void Key(const std::string& key, const std::string& value) { Line(key + " = " + value); }
  void Text(const std::string& key, const StoredText& t) {
    if (!IsEmptyText(t)) Key(key, TextValue(t));
  }
  void Number(const std::string& key, const text::Real6& r) {
    if (!(r == text::Real6{})) Key(key, Real6ToSource(r));
  }
  template <size_t N>
  void Lines(const std::string& key, const std::array<StoredText, N>& lines, size_t rawLine = N) {
    size_t used = 0;
    for (size_t i = 0; i < N; ++i) {
      if (!lines[i].Empty()) used = std::max(used, i + 1);
    }
    if (used == 0) return;
    Line(key + " = [");
    for (size_t i = 0; i < used; ++i) Line("  " + (i == rawLine ? RawText(lines[i]) : TextValue(lines[i])) + ",");
    Line("]");
  }
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
};

std::string FieldList(const std::vector<int>& fields) {
  std::string out = "[";
  for (size_t i = 0; i < fields.size(); ++i) out += (i ? ", " : "") + std::to_string(fields[i]);
  return out + "]";
}

void WriteRule(Out& out, const description::RuleBytes& rule, size_t fieldCount) {
  out.Line("[[screen.rule]]");
  std::vector<int> require, exclude;
  bool plain = true;
  // Each byte holds four fields at two bits apiece, the highest pair first. A first byte of 0x90
  // (binary 10 01 00 00) requires field 1 and excludes field 2; field 5 sits in the top two bits
  // of the second byte.
  for (size_t f = 0; f < rule.size() * 4; ++f) {
    const int mark = (rule[f / 4] >> (6 - 2 * static_cast<int>(f % 4))) & 3;
    if (mark == 0) continue;
    // Both bits, or a mark the screen's fields do not reach: only the bytes say it.
    if (mark == 3 || f >= fieldCount) plain = false;
    (mark & 2 ? require : exclude).push_back(static_cast<int>(f + 1));
  }
  // Once one mark cannot be expressed as a list, the whole rule is written as bytes and both lists
  // are ignored.
  if (!plain) {
    out.Key("raw", "\"" + Hex(rule.data(), rule.size()) + "\"");
  } else if (require.empty() && exclude.empty()) {
    // A rule without marks still needs an entry of its own, or the rules after it would move up.
    out.Key("separator", "true");
  } else {
    if (!require.empty()) out.Key("require", FieldList(require));
    if (!exclude.empty()) out.Key("exclude", FieldList(exclude));
  }
  out.Line();
}

// "_n" with lines 1 to 5 empty, as the compiler writes sameHelpAs = n.
int SharedHelpField(const std::array<StoredText, 6>& help, size_t number) {
  for (size_t i = 0; i < 5; ++i) {
    if (!help[i].Empty()) return 0;
  }
  const std::string sixth(help[5].View());
  if (sixth.size() < 2 || sixth[0] != '_') return 0;
  for (size_t i = 1; i < sixth.size(); ++i) {
    if (sixth[i] < '0' || sixth[i] > '9') return 0;
  }
  if (sixth[1] == '0') return 0;  // "_03" must stay as written
  const int n = std::stoi(sixth.substr(1));
  return n >= 1 && static_cast<size_t>(n) < number ? n : 0;
}

void WriteField(Out& out, const description::FieldImage& f, size_t number, bool current, bool metric, bool warning) {
  out.Line("[[screen.field]]");
  out.Text("name", f.name);
  // One byte carries two members: the low seven bits are the width and the top bit is the required
  // flag. 0x8A gives width = 10 and required = true.
  if ((f.widthAndRequired & 0x7F) != 0) out.Key("width", std::to_string(f.widthAndRequired & 0x7F));
  if (f.widthAndRequired & 0x80) out.Key("required", "true");
  if (f.column) out.Key("column", std::to_string(f.column));
  if (f.row) out.Key("row", std::to_string(f.row));
  out.Text("default", f.defaultValue);
  out.Text("prompt", f.prompt);
  if (current) {
    out.Text("units", f.unitsName);
    out.Text("unitsMetric", f.unitsNameMetric);
  }
  out.Number("high", f.highLimit);
  out.Number("low", f.lowLimit);
  if (metric) {
    out.Number("highMetric", f.highLimitMetric);
    out.Number("lowMetric", f.lowLimitMetric);
  }
  if (warning) {
    out.Number("warningHigh", f.warningHigh);
    out.Number("warningLow", f.warningLow);
  }
  if (metric && warning) {
    out.Number("warningHighMetric", f.warningHighMetric);
    out.Number("warningLowMetric", f.warningLowMetric);
  }
  const std::string firstCode(f.choices.empty() ? std::string_view{} : f.choices[0].code.View());
  // A lone choice without description whose code looks like [NAMES] is written as memberFile =
  // "NAMES". The length test rules out "[]", and the first listed special character must be the
  // closing bracket, so "[A.B]" and "[A]B]" remain ordinary choices. Bytes outside printable ASCII
  // fail the last test whether char is signed or not.
  const bool member = f.choices.size() == 1 && f.choices[0].description.Empty() && firstCode.size() >= 3 &&
                      firstCode.front() == '[' && firstCode.back() == ']' &&
                      firstCode.find_first_of(" ./\\:]") == firstCode.size() - 1 &&
                      std::all_of(firstCode.begin(), firstCode.end(), [](char c) { return c > ' ' && c < 127; });
  if (member) {
    out.Key("memberFile", QuotedText(firstCode.substr(1, firstCode.size() - 2)));
  } else if (!f.choices.empty()) {
    out.Line("choices = [");
    for (const auto& c : f.choices) {
      std::string entry = "  { code = " + TextValue(c.code);
      if (!c.description.Empty()) entry += ", description = " + TextValue(c.description);
      out.Line(entry + " },");
    }
    out.Line("]");
  }
  // Sharing by "_n" belongs to the early layout; in the current one such a line is written as
  // ordinary help text.
  const int shared = current ? 0 : SharedHelpField(f.help, number);
  if (shared) {
    out.Key("sameHelpAs", std::to_string(shared));
  } else {
    // Index 5 forces the sixth line raw, as for "_7" in field 2; help.size() forces none.
    out.Lines("help", f.help, !current && IsOddReference(f.help[5], number) ? 5 : f.help.size());
  }
  out.Line();
}

void WriteScreen(Out& out, const description::ScreenImage& s, size_t number, bool current, bool metric, bool warning) {
  // The first text only decorates the comment line; it is written again below as a [[screen.text]]
  // entry, which carries the data.
  std::string title = s.texts[0].text.Empty() ? "" : " " + Cp437ToUtf8(description::ExpandedText(s.texts[0].text.View()).View());
  std::replace(title.begin(), title.end(), '\0', ' ');  // a comment may hold no control character
  out.Line("# ---------------------------------------------------------------- screen " + std::to_string(number) + title);
  out.Line("[[screen]]");
  out.Text("section", s.sectionName);
  // The omitted value is 1 for both limits, so a stored 0 is written out.
  if (s.maxPages != 1) out.Key("maxPages", std::to_string(s.maxPages));
  if (s.maxAlternatives != 1) out.Key("maxAlternatives", std::to_string(s.maxAlternatives));
  if (s.interleavePages) out.Key("interleavePages", Switch(s.interleavePages));
  out.Text("alternativeLabel", s.alternativeLabel);
  out.Text("pageLabel", s.pageLabel);
  if (current && s.shortInputCount != description::kAllFieldsShort) out.Key("shortInput", std::to_string(s.shortInputCount));
  // Counts up to the last card in use, so an unused card between two used ones keeps its place in
  // the list.
  size_t cards = 0;
  for (size_t i = 0; i < s.cards.size(); ++i) {
    if (!s.cards[i].id.Empty() || s.cards[i].fieldCount) cards = i + 1;
  }
  if (cards) {
    std::string list = "[";
    for (size_t i = 0; i < cards; ++i) {
      list += (i ? ", " : "") + std::string("{ id = ") + TextValue(s.cards[i].id) + ", fields = " +
              std::to_string(s.cards[i].fieldCount) + " }";
    }
    // Must come before the first [[screen.text]], or the key would become part of that text's
    // table.
    out.Key("cards", list + "]");
  }
  out.Line();
  size_t texts = 0;
  for (size_t i = 0; i < s.texts.size(); ++i) {
    // An empty text with a column or row still counts as used, and its text key is then written
    // even though it is empty.
    if (!s.texts[i].text.Empty() || s.texts[i].column || s.texts[i].row) texts = i + 1;
  }
  for (size_t i = 0; i < texts; ++i) {
    out.Line("[[screen.text]]");
    out.Key("text", TextValue(s.texts[i].text));
    if (s.texts[i].column) out.Key("column", std::to_string(s.texts[i].column));
    if (s.texts[i].row) out.Key("row", std::to_string(s.texts[i].row));
    out.Line();
  }
  // The field count lets WriteRule notice marks for fields that this screen does not have.
  for (const auto& rule : s.rules) WriteRule(out, rule, s.fields.size());
  for (size_t i = 0; i < s.fields.size(); ++i) {
    out.Line("# field " + std::to_string(i + 1));
    WriteField(out, s.fields[i], i + 1, current, metric, warning);
  }
}

}  // namespace

std::string QuotedText(std::string_view bytes) {
  std::string out = "\"";
  // Escaping works on UTF-8 bytes after the conversion. The parts of a multibyte character are all
  // 0x80 or above, so none can be mistaken for a quote, a backslash or a zero.
  for (char c : Cp437ToUtf8(bytes)) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\0': out += "\\u0000"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string WriteSource(const description::DescriptionImage& image, const std::string& fromFile) {
  const auto& h = image.header;
  const bool current = description::IsCurrentLayout(h);
  const bool metric = h.hasMetricValues != 0;
  const bool warning = h.hasWarningLimits != 0;
  Out out;
  out.Line("# Decompiled by inpc from " + fromFile + "; compile with: inpc compile FILE.toml -o FILE.INP");
  out.Line();
  out.Line("[program]");
  if (current) {
    if (h.firstText.View() != "1988") out.Key("layoutNumber", TextValue(h.firstText));
    out.Text("title", h.title);
  } else {
    out.Key("layout", "\"early\"");
    out.Text("title", h.firstText);
  }
  out.Text("version", h.versionText);
  if (description::AsksForFreeFormatFile(h.freeFormatKind)) {
    out.Key("freeFormat", std::string("\"") + static_cast<char>(h.freeFormatKind) + "\"");
  } else if (h.freeFormatKind) {
    out.Key("freeFormat", std::to_string(h.freeFormatKind));
  }
  if (h.hasMetricValues) out.Key("metricValues", Switch(h.hasMetricValues));
  if (h.hasWarningLimits) out.Key("warningLimits", Switch(h.hasWarningLimits));
  if (h.firstFieldLetterM) out.Key("firstFieldLetterM", Switch(h.firstFieldLetterM));
  if (h.writeEmptyCards) out.Key("writeEmptyCards", Switch(h.writeEmptyCards));
  out.Text("dataExtension", h.dataExtension);
  out.Text("runProgram", h.runProgram);
  if (h.pauseAfterRun) out.Key("pauseAfterRun", Switch(h.pauseAfterRun));
  out.Lines("description", h.descriptionLines);
  if (current) {
    if (h.unitsNames[0] != *description::StoreText("English", true) ||
        h.unitsNames[1] != *description::StoreText("SI Metric", true)) {
      out.Key("unitsNames", "[" + TextValue(h.unitsNames[0]) + ", " + TextValue(h.unitsNames[1]) + "]");
    }
    if (h.copyDefaultData != 1) out.Key("copyDefaultData", Switch(h.copyDefaultData));
    if (h.screenCountWord != static_cast<int16_t>(image.screens.size())) out.Key("screenCount", std::to_string(h.screenCountWord));
    if (h.offsetBase != 0) out.Key("offsetBase", std::to_string(h.offsetBase));
  } else {
    // The filler the compiler adds by itself is left out.
    description::DescriptionImage fitted = image;
    inpc::FitEarlyTrailer(fitted);
    if (fitted.trailer != image.trailer) out.Key("trailer", "\"" + Hex(image.trailer.data(), image.trailer.size()) + "\"");
  }
  out.Line();
  for (size_t i = 0; i < image.screens.size(); ++i) WriteScreen(out, image.screens[i], i + 1, current, metric, warning);
  return out.Str();
}

}  // namespace inpc

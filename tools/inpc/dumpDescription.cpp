#include "dumpDescription.h"

#include <string>

#include "cp437.h"
#include "description/descriptionRecords.h"
#include "description/freeFormatKind.h"
#include "description/packedBlanks.h"
#include "real6Text.h"

namespace inpc {

using description::StoredText;

namespace {

// The expansion works on the stored bytes, so it has to come before the conversion to UTF-8. The
// expanded text is a temporary that lasts to the end of this expression; keep the view inside it.
std::string Shown(const StoredText& t) { return Cp437ToUtf8(description::ExpandedText(t.View()).View()); }
std::string Quoted(const StoredText& t) { return "\"" + Shown(t) + "\""; }
// A flag byte other than 0 or 1 still counts as yes, but its value is shown too: 7 gives "yes
// (7)".
std::string YesNo(uint8_t v) { return v ? (v == 1 ? "yes" : "yes (" + std::to_string(v) + ")") : "no"; }

class Out {
 public:
  void Line(const std::string& s = {}) { text_ += s + "\n"; }
  // Values start at column 22: "  layout" has 8 characters and gets 14 blanks. A label of 20
  // characters or more would touch its value. An empty label leaves a blank column, which
  // continued help lines use.
  void Item(const std::string& label, const std::string& value) {
    std::string padded = "  " + label;
    if (padded.size() < 22) padded.resize(22, ' ');
    Line(padded + value);
  }
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
};

std::string Limits(const text::Real6& low, const text::Real6& high, const StoredText& units) {
  std::string s = Real6ToDecimal(low) + " to " + Real6ToDecimal(high);
  if (NeedsRawForm(low) || NeedsRawForm(high)) s += " (stored with odd bytes)";
  if (!units.Empty()) s += " " + Shown(units);
  return s;
}

// Takes the field number counted from 1. Rules and help references can hold a number past the last
// field, so the range is tested before the index is formed and such a number is named in words.
std::string FieldName(const description::ScreenImage& s, int n) {
  if (n < 1 || static_cast<size_t>(n) > s.fields.size()) return std::to_string(n) + " (beyond the screen's fields)";
  return std::to_string(n) + " " + Shown(s.fields[static_cast<size_t>(n - 1)].name);
}

void DumpRules(Out& out, const description::ScreenImage& s) {
  if (s.rules.empty()) return;
  out.Line("  input rules (a page passes when each group has a rule that is met):");
  int group = 1;
  out.Line("    group 1:");
  for (size_t r = 0; r < s.rules.size(); ++r) {
    std::string required, excluded;
    bool any = false;
    for (int f = 1; f <= 80; ++f) {
      // Each field has a two-bit mark, four to a byte with the first field in the highest bits.
      // Field 6 gives byte 5 / 4 = 1 and shift 6 - 2 * 1 = 4, so its mark is bits 5 and 4 of the
      // second byte.
      const int mark = (s.rules[r][static_cast<size_t>(f - 1) / 4] >> (6 - 2 * ((f - 1) % 4))) & 3;
      if (mark == 0) continue;
      // Marks beyond the screen's last field do not make a rule; a rule holding only such marks is
      // treated as a separator.
      if (static_cast<size_t>(f) <= s.fields.size()) any = true;
      std::string& list = (mark & 2) ? required : excluded;  // required wins over excluded
      list += (list.empty() ? "" : ", ") + FieldName(s, f);
    }
    if (!any) {
      // Separators keep their place in the rule numbering. With two rules, a separator and one
      // more rule, group 1 lists rules 1 and 2, and group 2 lists rule 4.
      out.Line("    separator (rule " + std::to_string(r + 1) + ")");
      out.Line("    group " + std::to_string(++group) + ":");
      continue;
    }
    out.Line("      rule " + std::to_string(r + 1) + ":" + (required.empty() ? "" : " fill in " + required) +
             (required.empty() || excluded.empty() ? "" : ";") + (excluded.empty() ? "" : " leave empty " + excluded));
  }
}

}  // namespace

std::string DumpDescription(const description::DescriptionImage& image, const std::string& fileName) {
  const auto& h = image.header;
  const bool current = description::IsCurrentLayout(h);
  Out out;
  out.Line(fileName + ": " + Shown(current ? h.title : h.firstText));
  out.Item("layout", current ? "current (layout number " + Shown(h.firstText) + ")" : "early");
  out.Item("screens", std::to_string(image.screens.size()) +
                          (current && h.screenCountWord != static_cast<int16_t>(image.screens.size())
                               ? " (the header says " + std::to_string(h.screenCountWord & 0xFF) + ")"
                               : ""));
  if (current && h.offsetBase) out.Item("offset base", std::to_string(h.offsetBase));
  out.Item("version", Quoted(h.versionText));
  out.Item("data extension", Quoted(h.dataExtension));
  out.Item("run program", Quoted(h.runProgram));
  out.Item("free-format file", description::AsksForFreeFormatFile(h.freeFormatKind) ? std::string("kind ") + static_cast<char>(h.freeFormatKind) : "none");
  out.Item("metric values", YesNo(h.hasMetricValues));
  out.Item("warning limits", YesNo(h.hasWarningLimits));
  out.Item("field 1 letter M", YesNo(h.firstFieldLetterM));
  out.Item("write empty cards", YesNo(h.writeEmptyCards));
  out.Item("pause after run", YesNo(h.pauseAfterRun));
  if (current) {
    out.Item("unit systems", Quoted(h.unitsNames[0]) + " and " + Quoted(h.unitsNames[1]));
    out.Item("copy default data", YesNo(h.copyDefaultData));
  }
  out.Line("  description:");
  for (const auto& line : h.descriptionLines) out.Line("    | " + Shown(line));
  if (!current && !image.trailer.empty()) out.Item("after the screens", std::to_string(image.trailer.size()) + " bytes");

  int section = 1;
  for (size_t i = 0; i < image.screens.size(); ++i) {
    const auto& s = image.screens[i];
    out.Line();
    std::string title = s.texts[0].text.Empty() ? "" : "  " + Quoted(s.texts[0].text);
    out.Line("SCREEN " + std::to_string(i + 1) + title);
    if (i > 0 && !s.sectionName.Empty()) ++section;
    out.Item("section", std::to_string(section) + (s.sectionName.Empty() ? "" : ", starting here: " + Quoted(s.sectionName)));
    out.Item("pages", "up to " + std::to_string(s.maxPages) + ", called " + Quoted(s.pageLabel.Empty() ? StoredText("Page") : s.pageLabel));
    out.Item("alternatives", "up to " + std::to_string(s.maxAlternatives) + ", called " +
                                 Quoted(s.alternativeLabel.Empty() ? StoredText("Alt") : s.alternativeLabel));
    if (s.interleavePages) out.Item("interleave pages", "yes");
    if (current) {
      out.Item("short input", s.shortInputCount == description::kAllFieldsShort ? "all fields"
                              : s.shortInputCount <= 0                          ? "leaves the screen out"
                                                                                : "the first " + std::to_string(s.shortInputCount) + " fields");
    }
    int next = 1;
    std::string cards;
    for (const auto& card : s.cards) {
      if (card.id.Empty() && card.fieldCount == 0) continue;
      cards += (cards.empty() ? "" : ", ") + Shown(card.id) + " ";
      if (card.fieldCount == 0) {
        cards += "(no fields)";
      } else {
        cards += "(fields " + std::to_string(next) + (card.fieldCount > 1 ? "-" + std::to_string(next + card.fieldCount - 1) : "") + ")";
      }
      next += card.fieldCount;
    }
    out.Item("cards", cards.empty() ? "none" : cards);
    for (const auto& t : s.texts) {
      if (t.text.Empty()) continue;
      out.Item("text", "row " + std::to_string(t.row) + ", " +
                           (t.column ? "column " + std::to_string(t.column) : std::string("centred")) + ": " + Quoted(t.text));
    }
    DumpRules(out, s);
    for (size_t k = 0; k < s.fields.size(); ++k) {
      const auto& f = s.fields[k];
      out.Line("  field " + std::to_string(k + 1) + ": " + Quoted(f.name));
      std::string place = "column " + std::to_string(f.column) + ", row " + std::to_string(f.row) + ", width " +
                          std::to_string(f.widthAndRequired & 0x7F);
      if (f.widthAndRequired & 0x80) place += ", required";
      // The card that carries the field's value in the input data file;
      // screen 1 writes each field from 2 on as a line of its first card.
      if (i == 0) {
        place += k == 0 ? ", the data file name (not written)" : ", own line of card " + Shown(s.cards[0].id);
      } else {
        size_t carried = 0;
        for (const auto& card : s.cards) {
          carried += card.fieldCount;
          if (k < carried) {
            place += ", card " + Shown(card.id);
            break;
          }
        }
        if (k >= carried) place += ", on no card";
      }
      out.Item("  place", place);
      const bool numeric = !f.highLimit.IsZero() || !f.lowLimit.IsZero();
      out.Item("  limits", numeric ? Limits(f.lowLimit, f.highLimit, f.unitsName) : "none (any text)");
      // The other limit sets matter only for a numeric field, or where they hold something.
      auto other = [&](bool stored, const char* label, const text::Real6& low, const text::Real6& high, const StoredText& units) {
        if (stored && (numeric || !low.IsZero() || !high.IsZero())) out.Item(label, Limits(low, high, units));
      };
      other(h.hasMetricValues, "  metric limits", f.lowLimitMetric, f.highLimitMetric, f.unitsNameMetric);
      other(h.hasWarningLimits, "  warning limits", f.warningLow, f.warningHigh, f.unitsName);
      other(h.hasWarningLimits && h.hasMetricValues, "  metric warnings", f.warningLowMetric, f.warningHighMetric,
            f.unitsNameMetric);
      if (!numeric && !f.unitsName.Empty()) out.Item("  units", Quoted(f.unitsName) + " and " + Quoted(f.unitsNameMetric));
      out.Item("  default", Quoted(f.defaultValue));
      if (!f.prompt.Empty()) out.Item("  prompt", Quoted(f.prompt));
      const std::string first(f.choices.empty() ? std::string_view{} : f.choices[0].code.View());
      if (f.choices.size() == 1 && !first.empty() && first[0] == '[') {
        std::string name = first.substr(1);
        if (!name.empty() && name.back() == ']') name.pop_back();
        out.Item("  choices", "from the member file " + Cp437ToUtf8(name) + ".FIL");
      } else {
        for (const auto& c : f.choices) {
          std::string code = Shown(c.code);
          code.resize(std::max<size_t>(code.size(), 10), ' ');
          out.Item("  choice", code + " " + Shown(c.description));
        }
      }
      // As the loader reads it: a reference that names no earlier field is text.
      if (const int shared = current ? 0 : description::SharedHelpField(f.help[5], static_cast<int>(k + 1))) {
        out.Item("  help", "the help of field " + FieldName(s, shared));
      } else {
        bool first = true;
        for (const auto& line : f.help) {
          if (line.Empty()) continue;
          out.Item(first ? "  help" : "", "| " + Shown(line));
          first = false;
        }
        if (first) out.Item("  help", "none");
      }
    }
  }
  return out.Str();
}

}  // namespace inpc

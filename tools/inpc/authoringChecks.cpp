#include "authoringChecks.h"

#include <string_view>

#include "description/cardSectionClash.h"
#include "description/packedBlanks.h"
#include "real6Text.h"
#include "text/numberText.h"
#include "text/textRoutines.h"

namespace inpc {

namespace {

using description::FieldImage;
using description::ScreenImage;

constexpr int kFirstFieldRow = 5;   // rows 1 to 4 hold the status corner and the screen header
constexpr int kLastFieldRow = 22;   // 23 is the message line, 24 and 25 the key legend
constexpr int kLastColumn = 80;

std::string Shown(const description::StoredText& text) { return description::ExpandedText(text.View()).Str(); }
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
int Width(const FieldImage& f) { return f.widthAndRequired & 0x7F; }

bool IsMemberFile(const FieldImage& f) {
  return f.choices.size() == 1 && Shown(f.choices.front().code).starts_with('[');
}

class Checker {
 public:
  Checker(const description::DescriptionImage& image, const AuthoringIntent& intent)
      : image_(image), intent_(intent) {}

  std::vector<AuthoringProblem> Run() {
    for (size_t s = 0; s < image_.screens.size(); ++s) {
      screen_ = s + 1;
      const ScreenImage& screen = image_.screens[s];
      CheckCards(screen);
      for (size_t f = 0; f < screen.fields.size(); ++f) CheckField(screen, f);
    }
    return std::move(problems_);
  }

 private:
  void Add(bool error, size_t field, size_t card, std::string member, std::string message) {
    problems_.push_back({error, screen_, field, card, std::move(member), std::move(message)});
  }

  void CheckCards(const ScreenImage& screen) {
    size_t carried = 0;
    bool overCounted = false;
    for (size_t c = 0; c < screen.cards.size(); ++c) {
      const std::string id = Shown(screen.cards[c].id);
      if (id.empty()) break;  // the cards end at the first without an identifier
      for (size_t t = 0; t < image_.screens.size(); ++t) {
        const std::string section = Shown(image_.screens[t].sectionName);
        if (!description::CardReadsAsSection(id, section)) continue;
        Add(true, 0, c + 1, "id",
            "lines of card " + Quoted(id) + " begin with the section name " + Quoted(section) + " of screen " +
                std::to_string(t + 1) + ": the data file reader would take them for section headers and lose "
                "them; choose a card id and a section name of which neither begins the other");
      }
      // Screen 1 writes each field on a line of its own, whatever its cards say.
      carried += screen.cards[c].fieldCount;
      if (screen_ > 1 && !overCounted && carried > screen.fields.size()) {
        overCounted = true;
        Add(true, 0, c + 1, "fields",
            "cards 1 to " + std::to_string(c + 1) + " carry " + std::to_string(carried) +
                " fields, but the screen has " + std::to_string(screen.fields.size()));
      }
    }
  }

  void CheckLimits(size_t n, const FieldImage& f) {
    const auto& h = image_.header;
    struct Pair {
      const char* low;
      const char* high;
      text::Real6 lowValue, highValue;
      bool stored;
    };
    const Pair pairs[] = {
        {"low", "high", f.lowLimit, f.highLimit, true},
        {"lowMetric", "highMetric", f.lowLimitMetric, f.highLimitMetric, h.hasMetricValues != 0},
        {"warningLow", "warningHigh", f.warningLow, f.warningHigh, h.hasWarningLimits != 0},
        {"warningLowMetric", "warningHighMetric", f.warningLowMetric, f.warningHighMetric,
         h.hasWarningLimits != 0 && h.hasMetricValues != 0},
    };
    for (const auto& p : pairs) {
      if (!p.stored || p.lowValue.ToDouble() <= p.highValue.ToDouble()) continue;
      Add(true, n, 0, p.low,
          std::string(p.low) + " " + Real6ToDecimal(p.lowValue) + " is above " + p.high + " " +
              Real6ToDecimal(p.highValue) + ": no value can pass");
    }
  }

  // Warnings: an older description may give a field a default the user must
  // replace, since the check before a run then stops at the field.
  // A field has one default for both unit systems, so a default inside the
  // English limits may still be outside the metric ones: a file started in
  // metric then stops there, unless the source says its defaults are English.
  void CheckDefault(size_t n, const FieldImage& f) {
    const std::string value = text::UpperCase(Shown(f.defaultValue)).Str();
    if (value.empty()) return;
    if (!(f.highLimit.IsZero() && f.lowLimit.IsZero())) {
      const text::Real6 number = text::TextToNumber(value);
      const std::string limits = Real6ToDecimal(f.lowLimit) + " to " + Real6ToDecimal(f.highLimit);
      if (number == text::InvalidNumber) {
        Add(false, n, 0, "default", Quoted(value) + " is not a number, and the field takes " + limits +
                                        "; the check before a run stops here until the user enters one");
      } else if (number.ToDouble() < f.lowLimit.ToDouble() || number.ToDouble() > f.highLimit.ToDouble()) {
        Add(false, n, 0, "default", Quoted(value) + " is outside the limits " + limits +
                                        "; the check before a run stops here until the user changes it");
      } else if (image_.header.hasMetricValues != 0 && !intent_.englishDefaults &&
                 !(f.highLimitMetric.IsZero() && f.lowLimitMetric.IsZero()) &&
                 (number.ToDouble() < f.lowLimitMetric.ToDouble() || number.ToDouble() > f.highLimitMetric.ToDouble())) {
        Add(false, n, 0, "default",
            Quoted(value) + " is outside the metric limits " + Real6ToDecimal(f.lowLimitMetric) + " to " +
                Real6ToDecimal(f.highLimitMetric) +
                "; in a file started in metric units the check before a run stops here until the user changes it "
                "(englishDefaults = true in [program] says the defaults are English values)");
      }
    }
    if (f.choices.empty() || IsMemberFile(f)) return;
    std::string codes;
    for (const auto& choice : f.choices) {
      const std::string code = Shown(choice.code);
      if (code == value) return;
      codes += (codes.empty() ? "" : ", ") + code;
    }
    Add(false, n, 0, "default", Quoted(value) + " is not one of the choices (" + codes +
                                    "); the check before a run stops here until the user picks one");
  }

  void CheckPlace(const ScreenImage& screen, size_t n, const FieldImage& f) {
    const std::string rows = "fields go on rows " + std::to_string(kFirstFieldRow) + " to " + std::to_string(kLastFieldRow);
    if (f.row < 1) {
      Add(true, n, 0, "row", "row " + std::to_string(f.row) + " is off the screen; " + rows);
    } else if (f.row > kLastFieldRow) {
      Add(true, n, 0, "row", "row " + std::to_string(f.row) + " is below the field rows (row 23 is the message " +
                                 "line, rows 24 and 25 the key legend); " + rows);
    } else if (f.row < kFirstFieldRow) {
      // Kept as a warning: rows 1 to 4 show between the status corner and
      // the screen header, and older screens put fields there.
      Add(false, n, 0, "row", "row " + std::to_string(f.row) + " is in the screen header (rows 1 to 4); " + rows);
    }
    const int width = Width(f);
    if (width == 0) return;
    const int last = f.column + width - 1;
    if (f.column < 1 || last > kLastColumn) {
      Add(true, n, 0, "column", "the value (column " + std::to_string(f.column) + ", width " + std::to_string(width) +
                                    ") must lie within columns 1 to 80" +
                                    (last > kLastColumn ? "; it runs to column " + std::to_string(last) : ""));
      return;
    }
    for (size_t other = 0; other + 1 < n; ++other) {
      const FieldImage& o = screen.fields[other];
      const int otherLast = o.column + Width(o) - 1;
      if (Width(o) == 0 || o.row != f.row || otherLast < f.column || o.column > last) continue;
      Add(true, n, 0, "column", "the value shares row " + std::to_string(f.row) + ", column " +
                                    std::to_string(std::max<int>(f.column, o.column)) + " with field " +
                                    std::to_string(other + 1) + " (" + Shown(o.name) + ")");
      return;
    }
  }

  void CheckField(const ScreenImage& screen, size_t index) {
    const FieldImage& f = screen.fields[index];
    const size_t n = index + 1;
    CheckLimits(n, f);
    CheckDefault(n, f);
    CheckPlace(screen, n, f);
  }

  const description::DescriptionImage& image_;
  const AuthoringIntent& intent_;
  size_t screen_ = 0;
  std::vector<AuthoringProblem> problems_;
};

}  // namespace

std::vector<AuthoringProblem> CheckAuthoring(const description::DescriptionImage& image, const AuthoringIntent& intent) {
  return Checker(image, intent).Run();
}

}  // namespace inpc

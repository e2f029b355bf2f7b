// Equal friction: the round diameter that carries the flow at the friction
// rate (the usual fit of the friction chart, dp/100 ft = 0.109136 Q^1.9 /
// D^5.02 for galvanised steel), made larger where the velocity would exceed
// the maximum and rounded up to a whole size; a rectangle of the same
// friction by the equivalent diameter 1.30 (ab)^0.625 / (a + b)^0.25.
#include "ductSize.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "cardLines.h"
#include "reportText.h"

namespace democalc {
namespace {

constexpr double kFrictionFactor = 0.109136;
constexpr double kCfmPerLitrePerSecond = 2.11888;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kFpmPerMetrePerSecond = 196.850;
constexpr double kPascalPerInchWater = 249.089;
// One inch of water over 100 feet, which is 30.48 m, in pascal per metre: about 8.17.
constexpr double kPascalPerMetrePerInchPer100Feet = kPascalPerInchWater / 30.48;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kField = 8;  // the width of a value in a free-format record

// Loss coefficients of the fittings, used when a page gives none.
const std::map<std::string, double> kFittingLosses = {
    {"ELBOW90", 0.25}, {"ELBOW45", 0.15}, {"TEE", 1.0}, {"REDUCER", 0.1}, {"DAMPER", 0.2}};

// Line ends are taken as in ReadCards, but empty lines are kept, because a blank line ends the
// list of sections and later that of fittings.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size() && text[i] != '\x1a'; ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Value n (from 0) of a fixed-column record.
std::string Column(const std::string& record, int n) {
  // Value 2, for example, is the characters 16 to 23, counted from 0; a record that ends earlier
  // gives an empty value.
  const size_t at = static_cast<size_t>(n * kField);
  return at < record.size() ? Trimmed(record.substr(at, kField)) : "";
}

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

double FrictionOf(double flow, double diameter) { return kFrictionFactor * std::pow(flow, 1.9) / std::pow(diameter, 5.02); }

double EquivalentDiameter(double a, double b) { return 1.30 * std::pow(a * b, 0.625) / std::pow(a + b, 0.25); }

// Works in cfm, feet, inches and inches of water: Read converts SI values on the way in, and the
// text helpers convert back for the report. The steps share out_, and a fault recorded there stops
// the steps after it, so Size doesn't divide by a missing friction rate and Paths follows only
// names that exist.
class DuctCalculation {
 public:
  DuctCalculation(const std::string& text, std::string fileName) : fileName_(std::move(fileName)) {
    Read(Lines(text));
    if (out_.faults.empty()) Size();
    if (out_.faults.empty()) Paths();
    if (out_.faults.empty()) Report();
  }
  DuctOutcome Outcome() const { return out_; }

 private:
  struct Fitting {
    std::string section, kind;
    double coefficient = 0;
    int count = 1;
  };

  void Fail(const std::string& text) { out_.faults.push_back({text, 0, 0}); }

  // Empty text is no fault when the value is optional, but a zero, a negative number or a word is
  // a fault either way. After a fault the callers' value_or merely lets the reading go on.
  std::optional<double> NumberIn(const std::string& text, const std::string& what, bool required = true) {
    if (text.empty()) {
      if (required) Fail("THE " + what + " IS MISSING");
      return std::nullopt;
    }
    const auto value = CardNumber(text);
    if (!value || *value <= 0) Fail("THE " + what + " " + text + " IS NOT A NUMBER ABOVE ZERO");
    return value && *value > 0 ? value : std::nullopt;
  }

  void Read(const std::vector<std::string>& lines) {
    if (lines.size() < 3) {
      Fail("THE FREE-FORMAT FILE ENDS BEFORE THE AIR SYSTEM");
      return;
    }
    title_ = Trimmed(lines[0]);
    designer_ = Trimmed(lines[1]);
    // The mark after the designer switches to SI and is cut off the name: OFFICE/S is printed as
    // OFFICE. Trimming first lets blanks after the mark pass.
    if (designer_.ends_with("/S")) {
      metric_ = true;
      designer_ = Trimmed(designer_.substr(0, designer_.size() - 2));
    }
    const std::string& system = lines[2];
    system_ = Column(system, 0);
    friction_ = NumberIn(Column(system, 1), "FRICTION RATE").value_or(0);
    maxVelocity_ = NumberIn(Column(system, 2), "MAXIMUM VELOCITY", false).value_or(0);
    const std::string shape = Column(system, 3);
    if (shape != "" && shape != "ROUND" && shape != "RECT") Fail("UNKNOWN DUCT SHAPE " + shape);
    rectangular_ = shape == "RECT";
    // A rate of 0.82 PA/M becomes about 0.1 IN WG/100 FT, and 5 M/S becomes 984 FPM; a velocity of
    // zero, meaning no limit, stays zero.
    if (metric_) {
      friction_ /= kPascalPerMetrePerInchPer100Feet;
      maxVelocity_ *= kFpmPerMetrePerSecond;
    }
    size_t i = 3;
    for (; i < lines.size() && !Blank(lines[i]); ++i) {
      DuctSection s;
      s.name = Column(lines[i], 0);
      s.upstream = Column(lines[i], 1);
      if (s.name.empty()) Fail("A DUCT SECTION HAS NO NAME");
      const double flow = NumberIn(Column(lines[i], 2), "AIR FLOW OF " + s.name).value_or(0);
      const double length = NumberIn(Column(lines[i], 3), "LENGTH OF " + s.name).value_or(0);
      s.flow = metric_ ? flow * kCfmPerLitrePerSecond : flow;
      s.length = metric_ ? length * kFeetPerMetre : length;
      const size_t remarks = static_cast<size_t>(4 * kField);
      remarks_.push_back(lines[i].size() > remarks ? Trimmed(lines[i].substr(remarks)) : "");
      out_.sections.push_back(s);
    }
    if (out_.sections.empty()) Fail("NO DUCT SECTION IS GIVEN");
    // Steps over the blank line first. If the file ended with the sections, i is then past the
    // last line and no fitting is read.
    for (++i; i < lines.size() && !Blank(lines[i]); ++i) {
      Fitting f{Column(lines[i], 0), Column(lines[i], 1), 0, 1};
      const auto known = kFittingLosses.find(f.kind);
      if (known == kFittingLosses.end()) {
        Fail("UNKNOWN FITTING " + f.kind + " IN " + f.section);
        continue;
      }
      f.coefficient = NumberIn(Column(lines[i], 2), "LOSS COEFFICIENT", false).value_or(known->second);
      f.count = static_cast<int>(NumberIn(Column(lines[i], 3), "COUNT", false).value_or(1));
      if (Find(f.section) == nullptr) Fail("THE FITTING " + f.kind + " IS IN AN UNKNOWN SECTION " + f.section);
      fittings_.push_back(f);
    }
    // Checked only after the whole list is read, so a section may stand before the one that feeds
    // it.
    for (const DuctSection& s : out_.sections)
      if (!s.upstream.empty() && Find(s.upstream) == nullptr)
        Fail("THE SECTION " + s.name + " IS FED BY AN UNKNOWN SECTION " + s.upstream);
  }

  // Gives the first section of that name. The pointer goes into out_.sections and could dangle if
  // the list grew, so it is called only once the sections are read.
  const DuctSection* Find(const std::string& name) const {
    for (const DuctSection& s : out_.sections)
      if (s.name == name) return &s;
    return nullptr;
  }

  // Whole sizes: inches, or 25 mm in SI Metric.
  double Step() const { return metric_ ? 25 / kMillimetresPerInch : 1; }
  // The small allowance keeps a size that is whole but for rounding error from going up a step.
  // 9.83 inches becomes 10, and in SI 10 steps of 25 mm, which print as 250.
  double RoundedUp(double inches) const { return std::ceil(inches / Step() - 1e-9) * Step(); }

  void Size() {
    for (size_t n = 0; n < out_.sections.size(); ++n) {
      DuctSection& s = out_.sections[n];
      // FrictionOf solved for the diameter: 400 cfm at a rate of 0.1 needs 9.83 inches.
      double needed = std::pow(kFrictionFactor * std::pow(s.flow, 1.9) / friction_, 1 / 5.02);
      // The area in square feet is flow over velocity, and 12 turns feet to inches. With a limit
      // of 700 FPM the 400 cfm need 10.24 inches, so the round size goes from 10 to 11.
      if (maxVelocity_ > 0) needed = std::max(needed, std::sqrt(4 * s.flow / (std::numbers::pi * maxVelocity_)) * 12);
      if (rectangular_) {
        // The height about three quarters of the round size, the width what
        // it then takes; the wider side first.
        s.height = std::max(RoundedUp(0.75 * needed), 2 * Step());
        // Starts square and widens by steps until the equivalent diameter suffices. For 9.83
        // inches the height is 8; widths 8, 9 and 10 give 8.75, 9.27 and 9.76, so 11 is taken.
        s.width = s.height;
        while (EquivalentDiameter(s.width, s.height) < needed) s.width += Step();
        if (s.width < s.height) std::swap(s.width, s.height);
        s.diameter = EquivalentDiameter(s.width, s.height);
        s.velocity = s.flow / (s.width * s.height / 144);
      } else {
        s.diameter = RoundedUp(needed);
        s.velocity = s.flow / (std::numbers::pi * s.diameter * s.diameter / 4 / 144);
      }
      // Taken again at the chosen size, since rounding up lowers it: 400 cfm in a 10 inch duct
      // lose 0.092 per 100 feet, not 0.1.
      s.friction = FrictionOf(s.flow, s.diameter);
      const double velocityPressure = std::pow(s.velocity / 4005, 2);
      double coefficients = 0;
      for (const Fitting& f : fittings_)
        if (f.section == s.name) coefficients += f.coefficient * f.count;
      fittingDrop_.push_back(coefficients * velocityPressure);
      // Friction is per 100 feet: 50 feet of that 10 inch duct with two ELBOW90 lose 0.046 + 0.017
      // = 0.063.
      s.drop = s.friction * s.length / 100 + fittingDrop_.back();
    }
  }

  // Every path from the fan to a section that feeds no other; the index path
  // is the one with the largest drop.
  void Paths() {
    for (const DuctSection& end : out_.sections) {
      const bool feeds = std::any_of(out_.sections.begin(), out_.sections.end(),
                                     [&](const DuctSection& s) { return s.upstream == end.name; });
      // A section that feeds another is skipped, as its own path is only the beginning of a longer
      // one.
      if (feeds) continue;
      std::vector<std::string> path;
      double drop = 0;
      for (const DuctSection* s = &end; s != nullptr; s = s->upstream.empty() ? nullptr : Find(s->upstream)) {
        // A path without a repeat holds at most as many names as there are sections, so a longer
        // one has gone round a circle and would never end.
        if (path.size() > out_.sections.size()) {
          Fail("THE SECTIONS FEEDING " + end.name + " RUN IN A CIRCLE");
          return;
        }
        path.insert(path.begin(), s->name);
        drop += s->drop;
      }
      // The first path is taken whatever its drop; of equal drops the earlier stays.
      if (drop > out_.indexDrop || out_.indexPath.empty()) {
        out_.indexDrop = drop;
        out_.indexPath = path;
      }
    }
    // When every section feeds another, as A and B feeding each other, the loop finds no end and
    // keeps no path.
    if (out_.indexPath.empty()) Fail("THE SECTIONS RUN IN A CIRCLE");
  }

  std::string Size(const DuctSection& s) const {
    const double factor = metric_ ? kMillimetresPerInch : 1;
    if (rectangular_) return Format("%.0f", s.width * factor) + " X " + Format("%.0f", s.height * factor);
    return Format("%.0f", s.diameter * factor);
  }
  std::string Pressure(double inches) const {
    return metric_ ? Format("%.1f", inches * kPascalPerInchWater) : Format("%.3f", inches);
  }
  std::string Friction(double inchesPer100) const {
    return metric_ ? Format("%.2f", inchesPer100 * kPascalPerMetrePerInchPer100Feet) : Format("%.3f", inchesPer100);
  }
  std::string Velocity(double fpm) const {
    return metric_ ? Format("%.1f", fpm / kFpmPerMetrePerSecond) : Format("%.0f", fpm);
  }

  void Line(const std::string& text) { out_.report += text.substr(0, 80) + "\r\n"; }

  void Report() {
    const std::string sizeUnit = metric_ ? "MM" : "IN", pressure = metric_ ? "PA" : "IN WG",
                      velocity = metric_ ? "M/S" : "FPM", friction = metric_ ? "PA/M" : "IN WG/100 FT";
    Line("DUCT SIZING BY EQUAL FRICTION (DUCTSIZE)");
    Line("FREE-FORMAT FILE " + fileName_);
    if (!title_.empty()) Line(title_);
    if (!designer_.empty()) Line("DESIGNER " + designer_);
    Line("SYSTEM " + system_ + ", FRICTION RATE " + Friction(friction_) + " " + friction +
         (maxVelocity_ > 0 ? ", AT MOST " + Velocity(maxVelocity_) + " " + velocity : std::string()));
    Line(std::string(rectangular_ ? "RECTANGULAR" : "ROUND") + " DUCTS");
    Line("UNITS: SIZE " + sizeUnit + ", VELOCITY " + velocity + ", FRICTION " + friction + ", DROP " + pressure);
    Line("");
    Line("SECTION FED BY     FLOW  LENGTH        SIZE VELOCITY FRICTION FITTINGS     DROP");
    for (size_t n = 0; n < out_.sections.size(); ++n) {
      const DuctSection& s = out_.sections[n];
      const double flow = metric_ ? s.flow / kCfmPerLitrePerSecond : s.flow;
      const double length = metric_ ? s.length / kFeetPerMetre : s.length;
      // The widths add up to 80, where Line cuts, so widening one column would cost the end of the
      // last.
      Line(Padded(s.name, 8) + Padded(s.upstream.empty() ? "FAN" : s.upstream, 7) + Padded(Format("%g", flow), 9, true) +
           Padded(Format("%g", length), 8, true) + Padded(Size(s), 12, true) + Padded(Velocity(s.velocity), 9, true) +
           Padded(Friction(s.friction), 9, true) + Padded(Pressure(fittingDrop_[n]), 9, true) +
           Padded(Pressure(s.drop), 9, true));
      if (!remarks_[n].empty()) Line("        " + remarks_[n]);
      out_.summary.push_back("SECTION " + s.name + ": " + Size(s) + " " + sizeUnit + ", " + Velocity(s.velocity) +
                             " " + velocity + ", DROP " + Pressure(s.drop) + " " + pressure);
    }
    std::string path;
    for (const std::string& name : out_.indexPath) path += (path.empty() ? "" : " > ") + name;
    Line("");
    Line("INDEX PATH " + path + ": " + Pressure(out_.indexDrop) + " " + pressure);
    out_.summary.push_back("INDEX PATH " + path + ": " + Pressure(out_.indexDrop) + " " + pressure);
    Line("NO ERRORS");
  }

  std::string fileName_, title_, designer_, system_;
  bool metric_ = false, rectangular_ = false;
  double friction_ = 0, maxVelocity_ = 0;
  // Has one entry per section, in the order of out_.sections, as does fittingDrop_; Report finds
  // both by the section's index.
  std::vector<std::string> remarks_;
  std::vector<Fitting> fittings_;
  std::vector<double> fittingDrop_;
  DuctOutcome out_;
};

}  // namespace

// The constructor does the whole calculation, so the object is needed only until its outcome is
// copied out.
DuctOutcome CalculateDucts(const std::string& text, const std::string& fileName) {
  return DuctCalculation(text, fileName).Outcome();
}

}  // namespace democalc

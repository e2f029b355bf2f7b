// Heat loss of insulated pipes: conduction through the insulation in series
// with the outer surface's natural convection and radiation, solved for the
// surface temperature by iteration. The pipe wall's own resistance is left
// out, as is usual for steel pipe.
#include "pipeLoss.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "cardLines.h"
#include "reportText.h"

namespace democalc {
namespace {

constexpr double kBtuPerWatt = 3.41214;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kStefanBoltzmann = 0.1714e-8;  // Btu/h ft2 R4
constexpr double kRankine = 459.67;
constexpr double kBareEmittance = 0.8;          // oxidised steel
constexpr double kUnjacketedEmittance = 0.9;

// Nominal pipe size to outside diameter, inches; sizes between are
// interpolated, from 14 in on the outside diameter is the nominal size.
constexpr std::pair<double, double> kOutsideDiameters[] = {
    {0.5, 0.840}, {0.75, 1.050}, {1, 1.315},  {1.25, 1.660}, {1.5, 1.900}, {2, 2.375},  {2.5, 2.875},
    {3, 3.500},   {4, 4.500},    {5, 5.563},  {6, 6.625},    {8, 8.625},   {10, 10.75}, {12, 12.75}, {14, 14}};

// Interpolates linearly between neighbouring table entries: a nominal 3.5 in gives 3.5 + (4.5 -
// 3.5) * (3.5 - 3) / (4 - 3) = 4 in. Below 0.5 in the first entry is scaled down in proportion.
// The loop stops at the first entry that is not smaller, so the table has to stay in ascending
// order.
double OutsideDiameter(double nominal) {
  if (nominal <= kOutsideDiameters[0].first) return kOutsideDiameters[0].second * nominal / kOutsideDiameters[0].first;
  for (size_t i = 1; i < std::size(kOutsideDiameters); ++i) {
    const auto [n1, d1] = kOutsideDiameters[i];
    if (nominal > n1) continue;
    const auto [n0, d0] = kOutsideDiameters[i - 1];
    return d0 + (d1 - d0) * (nominal - n0) / (n1 - n0);
  }
  return nominal;
}

struct Insulation {
  const char* code;
  double conductivity;  // Btu in/h ft2 F
};
// A conductivity of 0 marks bare pipe: Finish then asks for no thickness or jacket, and Solve
// leaves out the insulation's resistance instead of dividing by zero.
constexpr Insulation kInsulations[] = {{"FIBERGLS", 0.25}, {"MINWOOL", 0.27}, {"CALSIL", 0.40}, {"NONE", 0}};

// A blank jacket is a valid answer, the unjacketed surface; an empty result means an unknown word,
// which Finish reports.
std::optional<double> EmittanceOf(const std::string& jacket) {
  if (jacket.empty()) return kUnjacketedEmittance;
  if (jacket == "ALUMINUM") return 0.1;
  if (jacket == "PVC" || jacket == "CANVAS") return 0.9;
  return std::nullopt;
}

// Loss per foot and surface temperature of one run, English units.
void Solve(PipeRun& run, double outsideDiameter, double conductivity, double thickness, double emittance,
           double fluid, double ambient) {
  // Radii are in feet, while diameter and thickness arrive in inches.
  const double r1 = outsideDiameter / 2 / 12;
  const double r2 = r1 + thickness / 12;
  // Resistance of a cylindrical shell for one foot of pipe; the division by 12 turns the
  // conductivity's inch into feet. For 2 in pipe (2.375 in outside) with 1 in of FIBERGLS it is
  // ln(0.1823 / 0.0990) / (2 pi * 0.25 / 12), about 4.67 h ft F/Btu.
  const double insulation = conductivity > 0 ? std::log(r2 / r1) / (2 * std::numbers::pi * conductivity / 12) : 0;
  const double ambientR = ambient + kRankine;
  // First guess only: an insulated surface lies near the ambient temperature, a bare one near the
  // fluid's.
  double surface = ambient + (conductivity > 0 ? 0.1 : 0.9) * (fluid - ambient);
  double loss = 0;
  for (int i = 0; i < 200; ++i) {
    const double difference = surface - ambient;
    // The absolute value keeps the root defined when the fluid, and so the surface, is colder than
    // the ambient air.
    const double convection = 0.27 * std::pow(std::fabs(difference) / (2 * r2), 0.25);
    const double surfaceR = surface + kRankine;
    // Radiation is written as a coefficient per degree so that it adds to convection. With surface
    // and ambient equal the quotient would be 0/0, so its limit, 4 e s T^3, takes over.
    const double radiation =
        std::fabs(difference) < 1e-9
            ? 4 * emittance * kStefanBoltzmann * std::pow(ambientR, 3)
            : emittance * kStefanBoltzmann * (std::pow(surfaceR, 4) - std::pow(ambientR, 4)) / difference;
    const double film = 1 / ((convection + radiation) * 2 * std::numbers::pi * r2);
    loss = (fluid - ambient) / (insulation + film);
    // The film coefficient depends on the surface temperature being sought, so each pass moves
    // only halfway to the new value to damp swings: from 100 F with a new value of 80 F it goes to
    // 90 F. The number of passes is fixed; there is no test for convergence.
    surface = 0.5 * surface + 0.5 * (ambient + loss * film);
  }
  run.lossPerFoot = loss;
  run.surface = surface;
}

// The constructor reads the whole text, solving each run as its cards are complete and collecting
// faults on the way; Outcome then writes the report if there were none.
class PipeCalculation {
 public:
  PipeCalculation(const std::string& text, std::string fileName) : fileName_(std::move(fileName)) { Read(text); }

  // Report appends to outcome_, so call this once for an object. Having no faults also means that
  // ambient_ is set, which Report relies on.
  PipeLossOutcome Outcome() {
    if (outcome_.faults.empty()) Report();
    return outcome_;
  }
  const std::vector<PipeRun>& Runs() const { return runs_; }

 private:
  // Holds the input in the file's own units for printing, beside the result in English units.
  struct Row {
    PipeRun run;
    std::string size, length, fluid, insulation, thickness;
  };

  void Fail(const std::string& text, int line, int place) { outcome_.faults.push_back({text, line, place}); }

  // The value at a place of a card that must hold a number.
  std::optional<double> NumberAt(const Card& card, size_t place, const std::string& what, bool required = true) {
    // Places count from 1, and a card too short to reach the place reads as blank there.
    const std::string text = place <= card.values.size() ? card.values[place - 1] : "";
    if (text.empty()) {
      if (required) Fail("THE " + what + " IS MISSING", card.line, static_cast<int>(place));
      return std::nullopt;
    }
    const auto value = CardNumber(text);
    if (!value) Fail("THE " + what + " " + text + " IS NOT A NUMBER", card.line, static_cast<int>(place));
    return value;
  }

  // A run spans two cards: RUN1 opens it and its numbers wait in size, length and fluid until
  // RUN2, the next RUN1 or the end of the file closes it through finish.
  void Read(const std::string& text) {
    int jobLine = 0;
    std::optional<double> size, length, fluid;
    const Card* first = nullptr;
    auto finish = [&](const Card* second) {
      if (first == nullptr) return;
      Finish(*first, second, size, length, fluid);
      first = nullptr;
    };
    // `first` points into this vector, so it must not be changed while the loop runs.
    const std::vector<Card> cards = ReadCards(text);
    for (const Card& card : cards) {
      if (card.id == "JOB") {
        ++jobLine;
        if (jobLine == 1) title_ = card.values.empty() ? "" : card.values[0];
        if (jobLine == 2) {
          // The units have to be known before the temperature is converted: 20 with S becomes 20 *
          // 9 / 5 + 32 = 68 F.
          metric_ = card.values.size() > 1 && card.values[1] == "S";
          if (const auto a = NumberAt(card, 1, "AMBIENT TEMPERATURE")) ambient_ = metric_ ? *a * 9 / 5 + 32 : *a;
        }
      } else if (card.id == "RUN1") {
        // Closes a run that had no RUN2. This must come before the new numbers and the new row,
        // because Finish works on rows_.back().
        finish(nullptr);
        first = &card;
        Row row;
        row.run.name = card.values.empty() ? "" : card.values[0];
        if (row.run.name.empty()) Fail("A PIPE RUN HAS NO NAME", card.line, 1);
        size = NumberAt(card, 2, "PIPE SIZE OF " + row.run.name);
        length = NumberAt(card, 3, "LENGTH OF " + row.run.name);
        fluid = NumberAt(card, 4, "FLUID TEMPERATURE OF " + row.run.name);
        rows_.push_back(row);
      } else if (card.id == "RUN2" && first != nullptr) {
        finish(&card);
      } else {
        Fail("NOT A CARD OF PIPELOSS: " + card.id, card.line, 0);
      }
    }
    finish(nullptr);
    if (jobLine < 2) Fail("THE AMBIENT TEMPERATURE IS MISSING", 0, 0);
    if (rows_.empty()) Fail("NO PIPE RUN IS GIVEN", 0, 0);
  }

  void Finish(const Card& first, const Card* second, std::optional<double> size, std::optional<double> length,
              std::optional<double> fluid) {
    Row& row = rows_.back();
    // Stands in for an absent RUN2 and carries the line of RUN1, so the fault for the missing
    // insulation points at the run.
    const Card empty{"RUN2", {}, first.line};
    const Card& card = second != nullptr ? *second : empty;
    const std::string code = card.values.empty() ? "" : card.values[0];
    const Insulation* insulation = nullptr;
    for (const Insulation& i : kInsulations)
      if (code == i.code) insulation = &i;
    if (insulation == nullptr) {
      Fail(code.empty() ? "THE INSULATION OF " + row.run.name + " IS MISSING"
                        : "UNKNOWN INSULATION " + code + " IN " + row.run.name,
           card.line, 1);
      return;
    }
    const bool bare = insulation->conductivity == 0;
    std::optional<double> thickness = bare ? std::optional<double>(0) : NumberAt(card, 2, "INSULATION THICKNESS OF " + row.run.name);
    const std::string jacket = card.values.size() > 2 ? card.values[2] : "";
    const auto emittance = bare ? std::optional<double>(kBareEmittance) : EmittanceOf(jacket);
    if (!emittance) Fail("UNKNOWN JACKET " + jacket + " IN " + row.run.name, card.line, 3);
    if (!size || !length || !fluid || !thickness || !emittance || !ambient_) return;
    // A thickness of 0 is accepted, but size and length must be positive; Solve divides by the
    // radii.
    if (*size <= 0 || *length <= 0 || *thickness < 0) {
      Fail("THE SIZES OF " + row.run.name + " MUST BE ABOVE ZERO", first.line, 2);
      return;
    }
    // Solve takes English units only: 50.8 mm becomes 2 in and 100 C becomes 212 F.
    const double nominal = metric_ ? *size / kMillimetresPerInch : *size;
    const double feet = metric_ ? *length * kFeetPerMetre : *length;
    const double fluidF = metric_ ? *fluid * 9 / 5 + 32 : *fluid;
    const double inches = metric_ ? *thickness / kMillimetresPerInch : *thickness;
    Solve(row.run, OutsideDiameter(nominal), insulation->conductivity, inches, *emittance, fluidF, *ambient_);
    row.run.loss = row.run.lossPerFoot * feet;
    row.size = Format("%g", *size);
    row.length = Format("%g", *length);
    row.fluid = Format("%g", *fluid);
    row.insulation = code;
    row.thickness = bare ? "" : Format("%g", *thickness);
    runs_.push_back(row.run);
  }

  std::string Loss(double btu) const { return Format("%.0f", metric_ ? btu / kBtuPerWatt : btu); }
  std::string LossPerLength(double btuPerFoot) const {
    return Format("%.1f", metric_ ? btuPerFoot * kFeetPerMetre / kBtuPerWatt : btuPerFoot);
  }
  std::string Temperature(double f) const { return Format("%.0f", metric_ ? (f - 32) * 5 / 9 : f); }

  void Line(const std::string& text) { outcome_.report += text.substr(0, 80) + "\r\n"; }

  void Report() {
    const std::string power = metric_ ? "W" : "BTU/H", perLength = metric_ ? "W/M" : "BTU/H FT",
                      degrees = metric_ ? "C" : "F";
    Line("HEAT LOSS OF INSULATED PIPES (PIPELOSS)");
    Line("INPUT DATA FILE " + fileName_);
    if (!title_.empty()) Line(title_);
    Line(std::string("UNITS ") + (metric_ ? "SI METRIC (MM, M, C, W)" : "ENGLISH (IN, FT, F, BTU/H)"));
    Line("AMBIENT TEMPERATURE " + Temperature(*ambient_) + " " + degrees);
    Line("");
    Line("RUN         SIZE  LENGTH  FLUID INSULATION THICK  LOSS/LENGTH       LOSS SURFACE");
    double total = 0;
    for (const Row& row : rows_) {
      Line(Padded(row.run.name, 10) + Padded(row.size, 6, true) + Padded(row.length, 8, true) +
           Padded(row.fluid, 7, true) + " " + Padded(row.insulation, 10) + Padded(row.thickness, 6, true) +
           Padded(LossPerLength(row.run.lossPerFoot), 13, true) + Padded(Loss(row.run.loss), 11, true) +
           Padded(Temperature(row.run.surface), 8, true));
      outcome_.summary.push_back("RUN " + row.run.name + ": LOSS " + Loss(row.run.loss) + " " + power + ", " +
                                 LossPerLength(row.run.lossPerFoot) + " " + perLength + ", SURFACE " +
                                 Temperature(row.run.surface) + " " + degrees);
      // Sums the unrounded losses, so the total can differ from the printed rows: 10.4 and 10.4
      // print as 10 each but total 21.
      total += row.run.loss;
    }
    // 61 is the width of the columns in front of LOSS (10+6+8+7+1+10+6+13), which puts the total
    // under them.
    Line(Padded("TOTAL", 61) + Padded(Loss(total), 11, true) + " " + power);
    Line("");
    Line("LOSS/LENGTH IN " + perLength + ", LOSS IN " + power + ", SURFACE: OF THE INSULATION IN " + degrees);
    Line("NO ERRORS");
  }

  std::string fileName_;
  std::string title_;
  bool metric_ = false;
  // In F whatever the file's units; empty until the second JOB card is read.
  std::optional<double> ambient_;
  std::vector<Row> rows_;
  std::vector<PipeRun> runs_;
  PipeLossOutcome outcome_;
};

}  // namespace

// The file name matters only to the report, which is not built here. Runs that could not be solved
// are left out.
std::vector<PipeRun> PipeRuns(const std::string& text) { return PipeCalculation(text, "").Runs(); }

PipeLossOutcome CalculatePipeLoss(const std::string& text, const std::string& fileName) {
  return PipeCalculation(text, fileName).Outcome();
}

}  // namespace democalc

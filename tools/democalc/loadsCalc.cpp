// Peak loads by the usual hand method: conduction U x A x temperature
// difference, solar gains through glass by facing, internal gains of people,
// lights and equipment, and the sensible heat of infiltration and outdoor air.
#include "loadsCalc.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace democalc {
namespace {

// Works both ways: watts of lighting and equipment are multiplied up to Btu/h, and the output
// texts divide by it to show metric loads. The calculation itself stays in Btu/h.
constexpr double kBtuPerWatt = 3.41214;
constexpr double kSquareFeetPerSquareMetre = 10.7639;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kUFromMetric = 0.17611;  // W/m2 K to Btu/h ft2 F
constexpr double kCfmPerLitrePerSecond = 2.11888;
constexpr double kAirSensible = 1.08;  // Btu/h per cfm and F
// Btu/h per person. Both parts are added to the cooling load; people give no credit against
// heating.
constexpr double kPersonSensible = 250, kPersonLatent = 200;

// The U-values of the wall library (WALLS.FIL).
const std::map<std::string, double> kWallU = {
    {"FRAME4", 0.081}, {"FRAME6", 0.060}, {"STEEL6", 0.109}, {"CMU8", 0.51},    {"CMU8INS", 0.10},
    {"BRICK8", 0.41},  {"BRKVEN", 0.075}, {"CURTAIN", 0.15}, {"CONC12", 0.085}, {"SIP6", 0.040},
};
// Glass: U-value and shading coefficient when none is given.
const std::map<std::string, std::pair<double, double>> kGlass = {
    {"SINGLE", {1.04, 0.95}}, {"DOUBLE", {0.48, 0.80}}, {"LOWE", {0.30, 0.55}}, {"TRIPLE", {0.20, 0.40}}};
// Peak solar heat gain through clear glass by facing, Btu/h ft2.
const std::map<std::string, double> kSolarGain = {{"N", 40},   {"NE", 110}, {"E", 200}, {"SE", 160}, {"S", 120},
                                                  {"SW", 160}, {"W", 200},  {"NW", 110}, {"H", 250}};
// A shade name that is not listed counts as 1.0, so it takes nothing off the solar gain.
const std::map<std::string, double> kShadeFactor = {{"NONE", 1.0}, {"BLINDS", 0.65}, {"DRAPES", 0.7}};
// The extra temperature difference of sunlit walls by colour, F.
const std::map<std::string, double> kColourExtra = {{"LIGHT", 6}, {"MEDIUM", 10}, {"DARK", 16}};

// Turns card values into numbers in English units and adds what is wrong with them to the caller's
// fault list. It keeps a reference to that list, so the list must outlive the checker. A bad value
// gives an empty result or the default instead of stopping, so that one run can report several
// faults.
class Checker {
 public:
  Checker(std::vector<Fault>& faults, bool metric) : faults_(faults), metric_(metric) {}

  // A value is reported once, however often it is looked at.
  void Fail(const std::string& text, const Value& at) {
    for (const Fault& f : faults_)
      if (at.line > 0 && f.line == at.line && f.place == at.place) return;
    faults_.push_back(Fault{text, at.line, at.place});
  }

  // A number, or `otherwise` when the value is empty; a fault when it is
  // required and empty or when it is not a number.
  std::optional<double> Number(const Value& value, const std::string& name, std::optional<double> otherwise = {}) {
    // An empty value is a fault only when the caller gives no default. A value that is not a
    // number is a fault either way, and the default, if there is one, is still returned.
    if (value.text.empty()) {
      if (!otherwise) Fail(name + " IS MISSING", value);
      return otherwise;
    }
    char* end = nullptr;
    const double number = std::strtod(value.text.c_str(), &end);
    // The whole text must be used up, so "12X" is refused; the finiteness test refuses "NAN" and
    // numbers too large for a double, such as "1E999".
    if (end == value.text.c_str() || *end != '\0' || !std::isfinite(number)) {
      Fail(name + " IS NOT A NUMBER: " + value.text, value);
      return otherwise;
    }
    return number;
  }
  // In English units whatever the user's system.
  std::optional<double> Area(const Value& v, const std::string& name, std::optional<double> otherwise = {}) {
    // The default passes through the scaling too, so it has to be in the user's units. The callers
    // here pass 0 or none, which is the same in both systems.
    return Scaled(Number(v, name, otherwise), metric_ ? kSquareFeetPerSquareMetre : 1);
  }
  std::optional<double> Length(const Value& v, const std::string& name, std::optional<double> otherwise = {}) {
    return Scaled(Number(v, name, otherwise), metric_ ? kFeetPerMetre : 1);
  }
  std::optional<double> Temperature(const Value& v, const std::string& name) {
    auto t = Number(v, name);
    // Readings are converted with the offset, 20 C to 68 F, so that the differences taken later
    // are already in F.
    if (t && metric_) *t = *t * 9 / 5 + 32;
    return t;
  }
  std::optional<double> UValue(const Value& v, const std::string& name, std::optional<double> otherwise = {}) {
    // Returns before Number for two reasons: an empty U-value is no fault even without a default,
    // since a wall can fall back on its library value, and the default is already in English units
    // and must not be scaled.
    if (v.text.empty()) return otherwise;
    return Scaled(Number(v, name), metric_ ? kUFromMetric : 1);
  }
  std::optional<double> PerArea(const Value& v, const std::string& name, double otherwise) {
    // The default is given per square foot. For metric input it is first multiplied up, so that
    // the scaling below brings it back to the same figure; an entered 10.7639 W/m2 becomes 1
    // W/ft2.
    return Scaled(Number(v, name, otherwise * (metric_ ? kSquareFeetPerSquareMetre : 1)),
                  metric_ ? 1 / kSquareFeetPerSquareMetre : 1);
  }
  std::optional<double> AirPerPerson(const Value& v, const std::string& name, double otherwise) {
    return Scaled(Number(v, name, otherwise), metric_ ? kCfmPerLitrePerSecond : 1);
  }

 private:
  static std::optional<double> Scaled(std::optional<double> v, double factor) {
    // An empty result stays empty, so a fault found by Number reaches the caller as a missing
    // value and not as 0.
    if (v) *v *= factor;
    return v;
  }
  std::vector<Fault>& faults_;
  bool metric_;
};

std::string Fixed(double value, int decimals = 0) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Padded(std::string text, size_t width, bool right = false) {
  // Text that is too long is returned whole, which pushes the columns after it to the right.
  // Callers that need a fixed width cut the text themselves.
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

// Typical values for a building described by its size alone.
constexpr double kEstimatedWallU = 0.09;             // Btu/h ft2 F
constexpr double kEstimatedAirChanges = 0.5;         // per hour
constexpr double kEstimatedAreaPerPerson = 200;      // ft2
constexpr double kEstimatedLightingWatts = 1.0;      // W/ft2
constexpr double kEstimatedEquipmentWatts = 0.75;    // W/ft2
constexpr double kEstimatedSunExtra = 10;            // F on the walls

// A square building of that many stories: its walls, its air leakage and
// the internal loads of an office of its floor area.
void EstimateFromBuilding(CaseResult& result, double floorArea, double stories, double height,
                          double heatingDifference, double coolingDifference) {
  // Stories may be left out and then arrive as 0; at least one floor avoids dividing by zero
  // below.
  const double floors = std::max(stories, 1.0);
  // The side of one floor's square, times four, times the height of all floors. 20000 ft2 on 2
  // stories of 10 ft has sides of 100 ft, so 400 x 10 x 2 = 8000 ft2 of wall.
  const double wallArea = 4 * std::sqrt(floorArea / floors) * height * floors;
  // The floor area already covers all stories, so area times the height of one story is the
  // volume. 20000 ft2 at 10 ft and 0.5 changes per hour gives 100000 ft3 an hour, about 1667 cfm.
  const double infiltrationCfm = kEstimatedAirChanges * floorArea * height / 60;
  // These lines set the parts instead of adding to them. That loses nothing because the caller
  // comes here only without walls and zones, when these parts are still zero.
  result.heating.walls = kEstimatedWallU * wallArea * heatingDifference;
  result.cooling.walls = kEstimatedWallU * wallArea * (coolingDifference + kEstimatedSunExtra);
  result.heating.infiltration = kAirSensible * infiltrationCfm * heatingDifference;
  result.cooling.infiltration = kAirSensible * infiltrationCfm * coolingDifference;
  // 20000 ft2 gives 100 people and, at 450 Btu/h each, 45000 Btu/h.
  result.cooling.people = floorArea / kEstimatedAreaPerPerson * (kPersonSensible + kPersonLatent);
  result.cooling.lighting = kEstimatedLightingWatts * floorArea * kBtuPerWatt;
  result.cooling.equipment = kEstimatedEquipmentWatts * floorArea * kBtuPerWatt;
  result.estimated = true;
}

// Works out one case and appends it to the outcome. The order matters: wall areas are summed
// before the windows are checked against them, the glass is summed before net walls are taken, and
// the envelope is shared out only when the area of the zones together is known. Faults do not stop
// the work; unreadable values count as 0 or as their default.
void CalculateCase(const LoadsInput& input, const Case& c, Checker& check, Calculation& out, double heatingDifference,
                   double coolingDifference) {
  CaseResult result;
  result.number = c.number;
  if (!c.building) {
    check.Fail("CASE " + std::to_string(c.number) + " HAS NO BUILDING CARD", Value{});
    // Without a building card nothing is appended, so the case is missing from the results and
    // shows only as a fault.
    return;
  }
  const Record& b = *c.building;
  result.name = b.Field(1).text;
  result.type = b.Field(2).text;
  const double floorArea = check.Area(b.Field(3), "FLOOR AREA").value_or(0);
  result.floorArea = floorArea;
  const double stories = check.Number(b.Field(4), "NUMBER OF STORIES", 0).value_or(0);
  const double storyHeight = check.Length(b.Field(5), "FLOOR-TO-FLOOR HEIGHT", 0).value_or(0);
  const double buildingHeight = check.Length(b.Field(6), "BUILDING HEIGHT", 0).value_or(0);
  // The height of one story. The floor-to-floor value counts only when the stories are given too;
  // otherwise the building height is divided by the stories, so 36 ft on 3 stories gives 12 ft.
  // With no stories the building height is taken whole, and with no usable height the story is 10
  // ft.
  double height = stories > 0 && storyHeight > 0 ? storyHeight : 0;
  if (height == 0 && buildingHeight > 0) height = stories > 0 ? buildingHeight / stories : buildingHeight;
  if (height == 0) height = 10;

  // Glass area by facing, for the net wall areas.
  std::map<std::string, double> glassByFacing, wallByFacing;
  // Several walls may share a facing, so their areas are added up first; both the glass check and
  // each wall's share of the glass need the sum.
  for (const Record& w : c.walls) wallByFacing[w.Field(2).text] += check.Area(w.Field(3), "GROSS WALL AREA").value_or(0);
  for (const Record& g : c.windows) {
    const Value& areaValue = g.Field(3);
    const double area = check.Area(areaValue, "GLASS AREA").value_or(0);
    const std::string facing = g.Field(2).text;
    glassByFacing[facing] += area;
    // The glass is a running sum, so the fault is placed at the window that goes over the limit. A
    // facing without walls has area 0, so glass there is a fault as well. Facing H is exempt, and
    // the tiny margin absorbs rounding from unit conversion.
    if (facing != "H" && glassByFacing[facing] > wallByFacing[facing] + 1e-9)
      check.Fail("GLASS FACING " + facing + " IS LARGER THAN THE WALLS FACING " + facing, areaValue);
    const auto glass = kGlass.find(g.Field(4).text);
    // A glass type that is not in the table gets the same figures as DOUBLE.
    const auto known = glass != kGlass.end() ? glass->second : std::pair<double, double>{0.48, 0.80};
    // The default covers an empty field; value_or covers one that is not a number, where the fault
    // is already noted and the work goes on with the table's figure.
    const double u = check.UValue(g.Field(5), "GLASS U-VALUE", known.first).value_or(known.first);
    const double sc = check.Number(g.Field(6), "SHADING COEFFICIENT", known.second).value_or(known.second);
    const auto shade = kShadeFactor.find(g.Field(7).text);
    const auto solar = kSolarGain.find(facing);
    result.heating.windowConduction += u * area * heatingDifference;
    result.cooling.windowConduction += u * area * coolingDifference;
    // Sun is counted for cooling only. 100 ft2 of DOUBLE glass facing S behind BLINDS gives 100 x
    // 0.80 x 0.65 x 120 = 6240 Btu/h. An unknown facing is given 120, the figure for S.
    result.cooling.windowSolar += area * sc * (shade != kShadeFactor.end() ? shade->second : 1.0) *
                                  (solar != kSolarGain.end() ? solar->second : 120);
  }
  for (const Record& w : c.walls) {
    const std::string facing = w.Field(2).text;
    const double gross = check.Area(w.Field(3), "GROSS WALL AREA").value_or(0);
    // The wall's share of the glass on its facing.
    const double share = wallByFacing[facing] > 0 ? gross / wallByFacing[facing] : 0;
    // With walls of 600 and 400 ft2 on one facing and 200 ft2 of glass, the shares are 120 and 80,
    // leaving 480 and 320 ft2 net. The lower limit keeps glass larger than its walls from giving a
    // negative load.
    const double net = std::max(0.0, gross - glassByFacing[facing] * share);
    const auto library = kWallU.find(w.Field(4).text);
    std::optional<double> u = check.UValue(w.Field(5), "WALL U-VALUE");
    // A U-value on the card goes before the library's, which serves when the card's is empty or
    // unreadable.
    if (!u && library != kWallU.end()) u = library->second;
    if (!u) {
      check.Fail("UNKNOWN WALL CONSTRUCTION " + w.Field(4).text + " AND NO U-VALUE", w.Field(4));
      // With neither value the wall adds no load, but its area has already counted towards its
      // facing.
      continue;
    }
    const auto colour = kColourExtra.find(w.Field(6).text);
    result.heating.walls += *u * net * heatingDifference;
    // The sun's extra applies to cooling only, and a colour not listed counts as MEDIUM. A FRAME4
    // wall of 480 ft2 net, DARK, at a difference of 20 F gives 0.081 x 480 x 36, about 1400 Btu/h.
    result.cooling.walls += *u * net * (coolingDifference + (colour != kColourExtra.end() ? colour->second : 10));
  }

  const Record* system = c.system ? &*c.system : nullptr;
  // Recovery and the safety factor are entered in percent and kept as fractions. Without a system
  // card both are 0.
  const double recovery =
      system != nullptr ? check.Number(system->Field(4), "HEAT RECOVERY", 0).value_or(0) / 100 : 0;
  result.safetyFactor = system != nullptr ? check.Number(system->Field(6), "SAFETY FACTOR", 0).value_or(0) / 100 : 0;
  double zoneAreas = 0;
  for (const Record& z : c.zones) {
    const Value& areaValue = z.Field(2);
    const double area = check.Area(areaValue, "ZONE FLOOR AREA").value_or(0);
    zoneAreas += area;
    // The sum may exceed the floor area by 5 percent: 10500 ft2 of zones pass in a building of
    // 10000 ft2. The test is left out when the floor area is 0, since that value has its own fault
    // if it was missing or unreadable.
    if (floorArea > 0 && zoneAreas > floorArea * 1.05)
      check.Fail("ZONE AREAS ADD UP TO MORE THAN THE FLOOR AREA OF CASE " + std::to_string(c.number), areaValue);
    const double people = check.Number(z.Field(3), "OCCUPANTS", 0).value_or(0);
    const double lighting = check.PerArea(z.Field(4), "LIGHTING", 0).value_or(0);
    const double equipment = check.PerArea(z.Field(5), "EQUIPMENT", 0).value_or(0);
    const double ach = check.Number(z.Field(7), "INFILTRATION", 0).value_or(0);
    const double airPerPerson = check.AirPerPerson(z.Field(8), "OUTDOOR AIR PER PERSON", 0).value_or(0);
    const double infiltrationCfm = ach * area * height / 60;
    const double outdoorCfm = people * airPerPerson;
    LoadParts h, k;
    h.infiltration = kAirSensible * infiltrationCfm * heatingDifference;
    k.infiltration = kAirSensible * infiltrationCfm * coolingDifference;
    // Recovery reduces the outdoor air brought in for people but not the infiltration. 200 cfm at
    // a difference of 60 F and 60 percent recovery leaves 1.08 x 200 x 60 x 0.4 = 5184 Btu/h.
    h.outdoorAir = kAirSensible * outdoorCfm * heatingDifference * (1 - recovery);
    k.outdoorAir = kAirSensible * outdoorCfm * coolingDifference * (1 - recovery);
    k.people = people * (kPersonSensible + kPersonLatent);
    k.lighting = lighting * area * kBtuPerWatt;
    k.equipment = equipment * area * kBtuPerWatt;
    result.heating.infiltration += h.infiltration;
    result.heating.outdoorAir += h.outdoorAir;
    // Adds the zone's cooling parts to the case through pointers into the result. The first pair
    // is spelled out because it gives the list its element type.
    for (auto [part, zonePart] : {std::pair{&result.cooling.infiltration, k.infiltration},
                                  {&result.cooling.outdoorAir, k.outdoorAir}, {&result.cooling.people, k.people},
                                  {&result.cooling.lighting, k.lighting}, {&result.cooling.equipment, k.equipment}})
      *part += zonePart;
    // Only the zone's own loads so far; its share of the envelope is added below. One result is
    // pushed for each zone card, in order, so that the same index finds both.
    result.zones.push_back(ZoneResult{z.Field(1).text, h.Sum() * (1 + result.safetyFactor),
                                      k.Sum() * (1 + result.safetyFactor)});
  }
  if (c.walls.empty() && c.zones.empty() && floorArea > 0) EstimateFromBuilding(result, floorArea, stories, height,
                                                                                 heatingDifference, coolingDifference);
  // The envelope's loads go to the zones in proportion to their areas.
  const double envelopeHeating = result.heating.walls + result.heating.windowConduction;
  const double envelopeCooling = result.cooling.walls + result.cooling.windowConduction + result.cooling.windowSolar;
  // The area test guards the division below. After an estimate there are no zones and the loop
  // does nothing.
  for (size_t i = 0; i < result.zones.size() && zoneAreas > 0; ++i) {
    // Shares are of the zones' summed area, not of the floor area, so the whole envelope is handed
    // out even when the zones leave part of the floor uncovered. A zone of 1500 ft2 out of 6000
    // takes a quarter.
    const double share = check.Area(c.zones[i].Field(2), "ZONE FLOOR AREA").value_or(0) / zoneAreas;
    // The zone's own loads already carry the safety factor, so it is applied here to the added
    // share alone.
    result.zones[i].heating += envelopeHeating * share * (1 + result.safetyFactor);
    result.zones[i].cooling += envelopeCooling * share * (1 + result.safetyFactor);
  }
  // The single parts stay without the safety factor; ReportText gets its safety row from the
  // difference between this total and their sum.
  result.heatingTotal = result.heating.Sum() * (1 + result.safetyFactor);
  result.coolingTotal = result.cooling.Sum() * (1 + result.safetyFactor);
  if (c.options) {
    if (!c.options->Field(3).text.empty()) result.detail = c.options->Field(3).text;
    // One case with Y sets the flag for the whole calculation, and later cases do not clear it.
    if (c.options->Field(4).text == "Y") out.selectionsWanted = true;
  }
  (void)input;
  out.cases.push_back(result);
}

}  // namespace

// Checks the design conditions first, since their two temperature differences feed the loads of
// each case, then works through the cases in input order. Results may come with faults, so a
// caller has to look at the fault list before using the figures.
Calculation Calculate(const LoadsInput& input) {
  Calculation out;
  Checker check(out.faults, input.metric);
  if (input.strayLine) check.Fail("NOT A CARD OF LOADS: " + input.strayLine->text, *input.strayLine);
  if (!input.design) {
    check.Fail("THE DESIGN CONDITIONS ARE MISSING", Value{});
    // Without design conditions there are no temperature differences, so the cases are not looked
    // at.
    return out;
  }
  const Record& d = *input.design;
  const auto winter = check.Temperature(d.Field(1), "WINTER OUTDOOR DRY BULB");
  const auto summer = check.Temperature(d.Field(2), "SUMMER OUTDOOR DRY BULB");
  const auto heatingSetpoint = check.Temperature(d.Field(5), "INDOOR HEATING SETPOINT");
  const auto coolingSetpoint = check.Temperature(d.Field(6), "INDOOR COOLING SETPOINT");
  // Equal temperatures are a fault here, while the next check lets the two setpoints be equal.
  if (winter && heatingSetpoint && *heatingSetpoint <= *winter)
    check.Fail("THE HEATING SETPOINT IS NOT ABOVE THE WINTER OUTDOOR TEMPERATURE", d.Field(5));
  if (heatingSetpoint && coolingSetpoint && *coolingSetpoint < *heatingSetpoint)
    check.Fail("THE COOLING SETPOINT IS BELOW THE HEATING SETPOINT", d.Field(6));
  // A missing temperature gives a difference of 0, so the cases are still checked for faults. The
  // lower limit keeps a summer cooler than the setpoint from giving negative cooling; 95 F
  // outdoors and 75 F indoors give 20 F.
  const double heatingDifference = winter && heatingSetpoint ? std::max(0.0, *heatingSetpoint - *winter) : 0;
  const double coolingDifference = summer && coolingSetpoint ? std::max(0.0, *summer - *coolingSetpoint) : 0;
  if (input.cases.empty()) check.Fail("THE INPUT HOLDS NO CASE", Value{});
  for (const Case& c : input.cases) CalculateCase(input, c, check, out, heatingDifference, coolingDifference);
  return out;
}

std::string ReportText(const LoadsInput& input, const Calculation& calculation, const std::string& fileName) {
  const bool metric = input.metric;
  const std::string unit = metric ? "W" : "Btu/h";
  // 12000 Btu/h prints as 3517 in a metric report.
  auto load = [&](double btu) { return Padded(Fixed(metric ? btu / kBtuPerWatt : btu), 14, true); };
  // The project may have fewer lines than the report asks for; those not there read as empty.
  auto field = [&](size_t i) { return i < input.project.size() ? input.project[i].text : std::string(); };
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\r\n"; };
  line("BUILDING HEATING AND COOLING LOADS");
  line("Project:    " + field(0));
  line("Location:   " + field(1));
  if (!field(2).empty()) line("Engineer:   " + field(2));
  if (!field(3).empty()) line("Date:       " + field(3));
  line("Input file: " + fileName);
  line(std::string("Units:      ") + (metric ? "SI Metric (loads in W)" : "English (loads in Btu/h)"));
  for (const CaseResult& c : calculation.cases) {
    line("");
    line("**** CUST  CASE " + std::to_string(c.number) + ": " + c.name + " ****");
    line("Building type " + c.type + ", floor area " +
         Fixed(metric ? c.floorArea / kSquareFeetPerSquareMetre : c.floorArea) + (metric ? " m2" : " ft2"));
    // Two lines: the report viewer and the printed page are 80 columns wide.
    if (c.estimated) {
      line("No walls or zones given: estimated from the floor area, the stories and");
      line("their height.");
    }
    line("");
    line(Padded("", 26) + Padded("HEATING", 14, true) + Padded("COOLING", 14, true));
    const std::pair<const char*, std::pair<double, double>> rows[] = {
        {"Walls", {c.heating.walls, c.cooling.walls}},
        {"Windows, conduction", {c.heating.windowConduction, c.cooling.windowConduction}},
        {"Windows, solar", {0, c.cooling.windowSolar}},
        {"People", {0, c.cooling.people}},
        {"Lighting", {0, c.cooling.lighting}},
        {"Equipment", {0, c.cooling.equipment}},
        {"Infiltration", {c.heating.infiltration, c.cooling.infiltration}},
        {"Outdoor air", {c.heating.outdoorAir, c.cooling.outdoorAir}},
    };
    for (const auto& [name, values] : rows) line(Padded(name, 26) + load(values.first) + load(values.second));
    // The row shows what the factor added, so the rows above plus this one make the total, apart
    // from rounding.
    line(Padded("Safety factor " + Fixed(c.safetyFactor * 100) + "%", 26) +
         load(c.heatingTotal - c.heating.Sum()) + load(c.coolingTotal - c.cooling.Sum()));
    line(Padded("TOTAL " + unit, 26) + load(c.heatingTotal) + load(c.coolingTotal));
    // A ton of refrigeration is 12000 Btu/h, so 30000 prints as 2.5. The row is in tons for metric
    // input as well.
    line(Padded("Cooling in tons", 26) + Padded("", 14) + Padded(Fixed(c.coolingTotal / 12000, 1), 14, true));
    // An options card can replace the default SUMMARY; another text there brings out the zone
    // table.
    if (c.detail != "SUMMARY" && !c.zones.empty()) {
      line("");
      line(Padded("ZONE", 26) + Padded("HEATING", 14, true) + Padded("COOLING", 14, true));
      for (const ZoneResult& z : c.zones) line(Padded(z.name, 26) + load(z.heating) + load(z.cooling));
    }
  }
  return text;
}

std::string ErrorsText(const Calculation& calculation, const std::string& fileName) {
  std::string text = "ERRORS IN THE INPUT DATA FILE " + fileName + "\r\n\r\n";
  for (const Fault& f : calculation.faults) {
    if (f.line > 0) text += "LINE " + std::to_string(f.line) + ", VALUE " + std::to_string(f.place) + ": ";
    text += f.text + "\r\n";
  }
  return text;
}

std::string ConsoleLine(const LoadsInput& input, const CaseResult& result) {
  const std::string unit = input.metric ? "W" : "BTU/H";
  auto load = [&](double btu) { return Padded(Fixed(input.metric ? btu / kBtuPerWatt : btu), 9, true); };
  // The name is cut so that a building name of full width keeps the line
  // inside the terminal; the report has it whole.
  std::string line = Padded("CASE " + std::to_string(result.number), 8) + Padded(result.name.substr(0, 24), 24) +
                     " HEATING " + load(result.heatingTotal) + "  COOLING " + load(result.coolingTotal) + " " + unit;
  // The usual line is 75 columns at most: 8 for the case, 24 for the name, 9 for each load and the
  // words between. The cut matters only when a number outgrows its column, as Padded does not
  // shorten it.
  return line.substr(0, 80);
}

// Writes each entry as a line to show, a line with AHU, COILS or ZONES, a line of values parted by
// slashes, and an end line. Names taken from cards hold no slash, because the parser splits the
// cards there, so the values stay apart.
std::string SelectionListText(const LoadsInput& input, const Calculation& calculation) {
  std::string text;
  auto line = [&](const std::string& s) { text += s.substr(0, 80) + "\r\n"; };
  const std::string unit = input.metric ? "W" : "BTU/H";
  auto load = [&](double btu) { return Fixed(input.metric ? btu / kBtuPerWatt : btu); };
  line("LOADS: " + (input.project.empty() ? std::string() : input.project[0].text));
  line("CASE/ZONE                 HEATING " + unit + "    COOLING " + unit);
  for (const CaseResult& c : calculation.cases) {
    line(Padded("CASE " + std::to_string(c.number) + " " + c.name, 26) + Padded(load(c.heatingTotal), 14) +
         load(c.coolingTotal));
    line("AHU");
    line("CASE " + std::to_string(c.number) + "/" + c.name + "/" + load(c.heatingTotal) + "/" + load(c.coolingTotal));
    line("end tai");
    // The air handler's two coils, each sized for its own load.
    for (const auto& [coil, total] : {std::pair{"HEATING COIL", c.heatingTotal}, std::pair{"COOLING COIL", c.coolingTotal}}) {
      line(Padded("  " + std::string(coil), 40) + load(total) + " " + unit);
      line("COILS");
      line("CASE " + std::to_string(c.number) + "/" + coil + "/" + load(total));
      line("end tai");
    }
    // Zones are listed whatever the case's detail setting, unlike in the report.
    for (const ZoneResult& z : c.zones) {
      line(Padded("  " + z.name, 26) + Padded(load(z.heating), 14) + load(z.cooling));
      line("ZONES");
      line("CASE " + std::to_string(c.number) + "/" + z.name + "/" + load(z.heating) + "/" + load(z.cooling));
      line("end tai");
    }
  }
  return text;
}

}  // namespace democalc

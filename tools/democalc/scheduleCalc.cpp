// Schedules by the hour: each day's periods spread over its 24 hours, then
// summed per program (the price of a steady load, the charge the tank takes,
// the full-load hours of a profile, the degree-hours of a setback).
#include "scheduleCalc.h"

#include "cardLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace democalc {
namespace {

constexpr int kHours = 24;

// Describes a program's cards so that one Calculator can read all four formats. Where pairCard
// equals scheduleCard, Read matches the schedule first, so each such card starts a new schedule.
struct ProgramInfo {
  const char* name;
  const char* title;
  const char* headCard;      // screen 1: one value a line, fields 2 on
  const char* scheduleCard;  // the first card of a schedule page
  const char* pairCard;      // the card of its periods, when it has one of its own
  const char* chargeCard;    // RATES: the charges of the periods
};

// The map is static, so the reference a Calculator keeps stays valid. at() throws for a program
// without an entry; a new one needs a row here and a case in the switches below.
const ProgramInfo& InfoOf(ScheduleProgram program) {
  static const std::map<ScheduleProgram, ProgramInfo> kInfo = {
      {ScheduleProgram::kRates, {"RATES", "TIME-OF-DAY UTILITY RATES", "UTIL", "DAY", "PER", "CHG"}},
      {ScheduleProgram::kTankOps, {"TANKOPS", "THERMAL STORAGE TANK OPERATION", "PLNT", "TKS", "TKS", ""}},
      {ScheduleProgram::kOccProf, {"OCCPROF", "HOURLY OCCUPANCY PROFILES", "PRJ", "PRF", "PRF", ""}},
      {ScheduleProgram::kSetback, {"SETBACK", "THERMOSTAT SETBACK SCHEDULES", "BLDG", "TST", "TST", ""}},
  };
  return kInfo.at(program);
}

// A period lasts until the next one's start hour. The closing entry at hour 24 only ends the day,
// so its code plays no part.
struct Period {
  int hour = 0;
  Value code;
};

struct DaySchedule {
  std::vector<Value> leading;  // the four values in front of the periods
  std::vector<Period> periods;
  int line = 0;
  std::string Name() const { return leading.empty() || leading[0].text.empty() ? "(NO NAME)" : leading[0].text; }
  // The code that holds in each hour of the day.
  std::array<std::string, kHours> ByHour() const {
    // Periods 0 OFFPK, 8 PEAK, 18 OFFPK and 24 give PEAK in hours 8 to 17 and OFFPK in the others.
    // The last entry fills nothing, and the limits on h keep the index inside the array.
    std::array<std::string, kHours> hours;
    for (size_t i = 0; i + 1 < periods.size(); ++i)
      for (int h = std::max(periods[i].hour, 0); h < std::min(periods[i + 1].hour, kHours); ++h)
        hours[static_cast<size_t>(h)] = periods[i].code.text;
    return hours;
  }
};


std::optional<int> Hour(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  const int hour = std::atoi(text.c_str());
  // 24 is allowed because it closes a day; 25 is refused, and so is 008 for its length.
  if (text.size() > 2 || hour > kHours) return std::nullopt;
  return hour;
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Run takes the text through Read, Check and Report, which share head_, charges_, days_ and
// outcome_. An object serves one run, since the outcome is moved out at the end.
class Calculator {
 public:
  Calculator(ScheduleProgram program, const std::string& fileName)
      : program_(program), info_(InfoOf(program)), fileName_(fileName) {}

  ScheduleOutcome Run(const std::string& text) {
    Read(text);
    // Checking waits until the whole file is read, because the periods of a RATES day may continue
    // on further cards.
    for (DaySchedule& day : days_) Check(day);
    if (days_.empty()) Fail("THERE IS NO SCHEDULE", {});
    // Summary indexes charges_ with the rate's number, 0 to 3, without a test of its own, so fewer
    // than four must stop the run here.
    if (program_ == ScheduleProgram::kRates && charges_.size() < 4) Fail("THE CHARGES OF THE RATE PERIODS ARE MISSING", {});
    if (!outcome_.faults.empty()) return std::move(outcome_);
    Report();
    return std::move(outcome_);
  }

 private:
  // The same text on the same line is kept once, with its first place: three periods out of order
  // on one card give one fault.
  void Fail(const std::string& text, const Value& at) {
    for (const Fault& f : outcome_.faults)
      if (f.text == text && f.line == at.line) return;
    outcome_.faults.push_back(Fault{text, at.line, at.place});
  }

  void Read(const std::string& text) {
    for (const Card& card : ReadCards(text)) {
      auto value = [&](size_t i, int field) { return Value{card.values[i], card.line, field}; };
      if (card.id == info_.headCard) {
        // Each head card supplies one value, numbered from field 2. A blank card still takes its
        // entry, so the later values keep the positions that Head asks for.
        head_.push_back(card.values.empty() ? Value{"", card.line, 1} : value(0, static_cast<int>(head_.size()) + 2));
      } else if (card.id == info_.scheduleCard) {
        DaySchedule& day = days_.emplace_back();
        day.line = card.line;
        // A card with four values or fewer has no periods of its own. From the fifth value on,
        // they come in pairs of hour and code.
        const size_t leading = std::min<size_t>(card.values.size(), 4);
        for (size_t i = 0; i < leading; ++i) day.leading.push_back(value(i, static_cast<int>(i) + 1));
        AddPeriods(day, card, leading, 5);
      } else if (card.id == info_.pairCard && !days_.empty()) {
        AddPeriods(days_.back(), card, 0, 5);
      } else if (*info_.chargeCard != '\0' && card.id == info_.chargeCard) {
        // The charges must come in the order of RateIndex; several cards simply continue the list.
        for (size_t i = 0; i < card.values.size(); ++i) charges_.push_back(value(i, static_cast<int>(i) + 1));
      } else {
        Fail("NOT A CARD OF " + std::string(info_.name) + ": " + card.id, Value{"", card.line, 1});
      }
    }
  }

  void AddPeriods(DaySchedule& day, const Card& card, size_t from, int firstField) {
    for (size_t i = from; i < card.values.size(); i += 2) {
      // With from = 4, values[4] is field 5 and values[5] field 6; on a continuation card from is
      // 0 and values[0] is field 5.
      const int field = firstField + static_cast<int>(i - from);
      const Value hour{card.values[i], card.line, field};
      // The last hour may stand without a code, as a closing 24 usually does.
      const Value code = i + 1 < card.values.size() ? Value{card.values[i + 1], card.line, field + 1}
                                                    : Value{"", card.line, field + 1};
      // A wholly blank pair is an unused place and is passed over; a code without an hour is a
      // fault.
      if (hour.text.empty()) {
        if (!code.text.empty()) Fail("A PERIOD OF " + day.Name() + " HAS NO START HOUR", code);
        continue;
      }
      const std::optional<int> h = Hour(hour.text);
      if (!h) {
        Fail("THE START HOUR " + hour.text + " OF " + day.Name() + " IS NOT AN HOUR OF THE DAY", hour);
        continue;
      }
      day.periods.push_back(Period{*h, code});
      // Past hour 24 the day is over.
      if (*h == kHours) break;
    }
  }

  void Check(const DaySchedule& day) {
    const std::string name = day.Name();
    const Value at{"", day.line, 5};
    if (day.periods.empty()) return Fail("THE SCHEDULE " + name + " HAS NO PERIODS", at);
    if (day.periods.front().hour != 0) Fail("THE SCHEDULE " + name + " DOES NOT BEGIN AT HOUR 0", day.periods.front().code);
    // Equal hours are refused too, as in 0, 8, 8, 24. Together with the start at 0 and the end at
    // 24 this ensures that ByHour fills all 24 hours.
    for (size_t i = 1; i < day.periods.size(); ++i)
      if (day.periods[i].hour <= day.periods[i - 1].hour)
        Fail("THE PERIODS OF " + name + " ARE NOT IN ORDER OF THEIR START HOURS", day.periods[i].code);
    if (day.periods.back().hour != kHours) Fail("THE SCHEDULE " + name + " DOES NOT END AT HOUR 24", at);
    // Leaves out the last period, whose code holds in no hour.
    for (size_t i = 0; i + 1 < day.periods.size(); ++i) CheckCode(name, day.periods[i].code);
  }

  void CheckCode(const std::string& name, const Value& code) {
    switch (program_) {
      case ScheduleProgram::kRates:
        if (!RateIndex(code.text)) Fail("UNKNOWN RATE PERIOD " + code.text + " IN " + name, code);
        break;
      case ScheduleProgram::kTankOps:
        if (code.text != "CHARGE" && code.text != "DISCHARG" && code.text != "SATLOAD")
          Fail("UNKNOWN TANK MODE " + code.text + " IN " + name, code);
        break;
      case ScheduleProgram::kOccProf: {
        const auto v = CardNumber(code.text);
        // Both limits are allowed; text that is no number fails as well.
        if (!v || *v < 0 || *v > 100) Fail("THE PERCENTAGE " + code.text + " IN " + name + " IS NOT 0 TO 100", code);
        break;
      }
      case ScheduleProgram::kSetback: {
        const auto v = CardNumber(code.text);
        if (!v || *v < 40 || *v > 95) Fail("THE SETPOINT " + code.text + " IN " + name + " IS NOT 40 TO 95 F", code);
        break;
      }
    }
  }

  // The index serves both charges_ and the hour counts in Summary, so the order here must match
  // the order of the charges on the card and of the words in the summary.
  static std::optional<size_t> RateIndex(const std::string& code) {
    static const char* const kRates[] = {"PEAK", "MIDPK", "OFFPK", "SUPOFFPK"};
    for (size_t i = 0; i < 4; ++i)
      if (code == kRates[i]) return i;
    return std::nullopt;
  }

  void Line(const std::string& text) { outcome_.report += text.substr(0, 80) + "\r\n"; }
  std::string Head(size_t i) const { return i < head_.size() ? head_[i].text : ""; }

  void Report() {
    Line(std::string(info_.title) + " (" + info_.name + ")");
    Line("INPUT DATA FILE " + fileName_);
    if (!Head(0).empty()) Line(Head(0));
    Line("");
    int number = 0;
    for (const DaySchedule& day : days_) {
      ++number;
      Line("SCHEDULE " + std::to_string(number) + ": " + day.Name() + Described(day));
      const auto hours = day.ByHour();
      std::string strip = "HOUR ", codes = "     ";
      for (int h = 0; h < kHours; ++h) {
        // Each hour takes three columns in both rows, so a row is 5 + 24 * 3 = 77 characters and
        // stays within the 80 that Line keeps.
        strip += Format("%3.0f", h);
        const std::string& c = hours[static_cast<size_t>(h)];
        // The first letter is enough, as the codes of one program all begin differently.
        codes += program_ == ScheduleProgram::kRates || program_ == ScheduleProgram::kTankOps
                     ? "  " + c.substr(0, 1)
                     : Format("%3.0f", CardNumber(c).value_or(0));
      }
      Line(strip);
      Line(codes);
      const std::string summary = Summary(day, hours);
      Line(summary);
      // The console summary keeps its full length, while Line cuts the report's copy at 80
      // characters.
      outcome_.summary.push_back("SCHEDULE " + std::to_string(number) + " " + day.Name() + ": " + summary);
      Line("");
    }
    Line("NO ERRORS");
  }

  // The leading values after the name, in words.
  std::string Described(const DaySchedule& day) const {
    auto at = [&](size_t i) { return i < day.leading.size() ? day.leading[i].text : std::string(); };
    switch (program_) {
      case ScheduleProgram::kRates:
      case ScheduleProgram::kTankOps: return ", MONTHS " + at(1) + " TO " + at(2) + ", " + at(3);
      case ScheduleProgram::kOccProf: return ", " + at(1) + " AT " + (at(2).empty() ? "100" : at(2)) + " %";
      case ScheduleProgram::kSetback: return ", " + at(1) + " " + at(2) + (at(3).empty() ? "" : ", ZONE " + at(3));
    }
    return "";
  }

  std::string Summary(const DaySchedule& day, const std::array<std::string, kHours>& hours) {
    switch (program_) {
      case ScheduleProgram::kRates: {
        std::array<int, 4> counted{};
        double cost = 0;
        for (const std::string& c : hours) {
          const auto rate = RateIndex(c);
          if (!rate) continue;
          const size_t i = *rate;
          ++counted[i];
          // Adds one hour's charge for a load of 1 kW; divided by 24 this is the average price. 8
          // hours at 0.20 and 16 at 0.05 give 2.40 / 24 = 0.1000.
          cost += CardNumber(charges_[i].text).value_or(0);
        }
        return "HOURS PEAK " + std::to_string(counted[0]) + ", MID " + std::to_string(counted[1]) + ", OFF " +
               std::to_string(counted[2]) + ", SUPER OFF " + std::to_string(counted[3]) + "; STEADY LOAD " +
               Format("%.4f", cost / kHours) + " $/KWH";
      }
      case ScheduleProgram::kTankOps: {
        const double tank = CardNumber(Head(1)).value_or(0), chiller = CardNumber(Head(2)).value_or(0);
        const double derate = CardNumber(Head(3)).value_or(1);
        const auto charging = std::count(hours.begin(), hours.end(), "CHARGE");
        const auto discharging = std::count(hours.begin(), hours.end(), "DISCHARG");
        // The tank cannot take more than it holds: 10 hours * 100 * 0.9 = 900, but a tank of 800
        // stores 800, or 100 %. Spread over 8 discharge hours, that is 100 tons.
        const double stored = std::min(tank, static_cast<double>(charging) * chiller * derate);
        std::string text = "CHARGE " + std::to_string(charging) + " H, STORED " + Format("%.0f", stored) +
                           " TON-H (" + Format("%.0f", tank > 0 ? 100 * stored / tank : 0) + " %)";
        // Without discharge hours the phrase is left out, which also avoids dividing by zero.
        if (discharging > 0) text += ", " + Format("%.0f", stored / static_cast<double>(discharging)) + " TONS OVER " +
                                     std::to_string(discharging) + " H";
        return text;
      }
      case ScheduleProgram::kOccProf: {
        const double design = day.leading.size() > 2 ? CardNumber(day.leading[2].text).value_or(100) : 100;
        double sum = 0, peak = 0;
        for (const std::string& c : hours) {
          const double v = CardNumber(c).value_or(0);
          sum += v;
          peak = std::max(peak, v);
        }
        // Ten hours at 80 % sum to 800; with a design value of 50 that is 800 / 100 * 50 / 100 =
        // 4.00 hours. The peak is printed as entered, not scaled by the design value.
        return "FULL-LOAD HOURS " + Format("%.2f", sum / 100 * design / 100) + ", PEAK " + Format("%.0f", peak) + " %";
      }
      case ScheduleProgram::kSetback: {
        // low and high start far outside the 40 to 95 that CheckCode admits, so the first hour
        // replaces both.
        double sum = 0, low = 1e9, high = -1e9;
        for (const std::string& c : hours) {
          const double v = CardNumber(c).value_or(0);
          sum += v;
          low = std::min(low, v);
          high = std::max(high, v);
        }
        double setback = 0;
        // A second pass is needed because the day's highest setpoint, the base of the setback, is
        // known only after the first. 16 hours at 70 and 8 at 60 give 8 * 10 = 80 degree-hours and
        // an average of 66.7.
        for (const std::string& c : hours) setback += high - CardNumber(c).value_or(0);
        return "AVERAGE " + Format("%.1f", sum / kHours) + " F, " + Format("%.0f", low) + " TO " + Format("%.0f", high) +
               " F, SETBACK " + Format("%.0f", setback) + " DEGREE-HOURS";
      }
    }
    return "";
  }

  ScheduleProgram program_;
  const ProgramInfo& info_;
  std::string fileName_;
  std::vector<Value> head_;
  std::vector<Value> charges_;
  std::vector<DaySchedule> days_;
  ScheduleOutcome outcome_;
};

}  // namespace

// An empty result is no error: main then goes on to try the other programs' extensions.
std::optional<ScheduleProgram> ScheduleProgramOf(std::string_view extension) {
  std::string upper(extension);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == ".TOD") return ScheduleProgram::kRates;
  if (upper == ".TKS") return ScheduleProgram::kTankOps;
  if (upper == ".PCT") return ScheduleProgram::kOccProf;
  if (upper == ".TST") return ScheduleProgram::kSetback;
  return std::nullopt;
}

ScheduleOutcome CalculateSchedules(ScheduleProgram program, const std::string& text, const std::string& fileName) {
  return Calculator(program, fileName).Run(text);
}

}  // namespace democalc

/*
 * Passes card files held in strings to CalculateSchedules and checks the summary, report and
 * faults that come back. Good input runs once through each of four programs. Bad tank schedules
 * must give the line and field of their fault. The last test covers the choice of program from a
 * file extension.
 */
#include "scheduleCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using democalc::ScheduleProgram;

// Closes the text with 0x1A, the DOS end-of-file mark, after the last CR LF.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text + "\x1a";
}

// Hours and values alternate on a schedule card, and a value holds until the next hour. Rates: 6 h
// at 0.2, 6 h at 0.1 and 12 h at 0.05 make 2.4, or 0.1000 over 24 h. Setback: 6 x 60 + 12 x 70 + 6
// x 64 = 1584, or 66.0 over 24 h; 6 h at 10 below 70 and 6 h at 6 below make 96.
TEST(ScheduleCalc, EachProgramSumsItsSchedulesByTheHour) {
  const struct {
    ScheduleProgram program;
    std::vector<std::string> lines;
    std::string summary;
  } cases[] = {
      {ScheduleProgram::kRates,
       {"UTIL/POWER CO", "UTIL/GS-TOD", "UTIL/30", "DAY/SUMMER/6/9/WEEKDAY", "PER/0/OFFPK/12/PEAK/18/MIDPK/24",
        "CHG/0.2/0.1/0.05/0.01/14.5"},
       "HOURS PEAK 6, MID 6, OFF 12, SUPER OFF 0; STEADY LOAD 0.1000 $/KWH"},
      {ScheduleProgram::kTankOps,
       {"PLNT/PLANT", "PLNT/4000", "PLNT/600", "PLNT/0.5", "TKS/DESIGN/1/12/ALL/0/CHARGE/8/DISCHARG/12/SATLOAD/24"},
       "CHARGE 8 H, STORED 2400 TON-H (60 %), 600 TONS OVER 4 H"},
      {ScheduleProgram::kOccProf,
       {"PRJ/SET", "PRF/WEEKDAY/PEOPLE/50//0/0/8/100/16/50/24"},
       "FULL-LOAD HOURS 6.00, PEAK 100 %"},
      {ScheduleProgram::kSetback,
       {"BLDG/OFFICE", "TST/WINTER/HEAT/WEEKDAY//0/60/6/70/18/64/24"},
       "AVERAGE 66.0 F, 60 TO 70 F, SETBACK 96 DEGREE-HOURS"},
  };
  for (const auto& c : cases) {
    const auto outcome = democalc::CalculateSchedules(c.program, FileOf(c.lines), "JOB");
    ASSERT_TRUE(outcome.faults.empty()) << c.lines.back() << ": " << outcome.faults.front().text;
    ASSERT_EQ(outcome.summary.size(), 1u);
    EXPECT_NE(outcome.summary[0].find(c.summary), std::string::npos) << outcome.summary[0];
    EXPECT_NE(outcome.report.find(c.summary), std::string::npos);
  }
}

TEST(ScheduleCalc, FaultsPointAtTheValueOnItsCard) {
  const struct {
    std::string schedule;  // line 2, after the plant card
    std::string fault;
    int place;  // the field on the schedule screen
  } cases[] = {
      {"TKS/D/1/12/ALL/0/CHARGE/12/SATLOAD/8/DISCHARG/24", "THE PERIODS OF D ARE NOT IN ORDER OF THEIR START HOURS", 10},
      {"TKS/D/1/12/ALL/6/CHARGE/24", "THE SCHEDULE D DOES NOT BEGIN AT HOUR 0", 6},
      {"TKS/D/1/12/ALL/0/CHARGE/12/SATLOAD", "THE SCHEDULE D DOES NOT END AT HOUR 24", 5},
      {"TKS/D/1/12/ALL/0/CHARGE/12/COAST/24", "UNKNOWN TANK MODE COAST IN D", 8},
      {"TKS/D/1/12/ALL/0/CHARGE/25/SATLOAD/24", "THE START HOUR 25 OF D IS NOT AN HOUR OF THE DAY", 7},
  };
  for (const auto& c : cases) {
    // The plant card lacks the numbers given in the test above, so the schedule's fault has to
    // come first in the list, whatever else is reported.
    const auto outcome =
        democalc::CalculateSchedules(ScheduleProgram::kTankOps, FileOf({"PLNT/PLANT", c.schedule}), "JOB");
    ASSERT_FALSE(outcome.faults.empty()) << c.schedule;
    EXPECT_EQ(outcome.faults[0].text, c.fault) << c.schedule;
    EXPECT_EQ(outcome.faults[0].line, 2) << c.schedule;
    EXPECT_EQ(outcome.faults[0].place, c.place) << c.schedule;
    EXPECT_TRUE(outcome.report.empty());
  }
  // The unknown card does not end the check: two more faults must follow it.
  const auto noSchedules = democalc::CalculateSchedules(ScheduleProgram::kRates, FileOf({"UTIL/X", "OTHER/1"}), "JOB");
  ASSERT_EQ(noSchedules.faults.size(), 3u);
  EXPECT_EQ(noSchedules.faults[0].text, "NOT A CARD OF RATES: OTHER");
}

TEST(ScheduleCalc, TheProgramFollowsTheExtension) {
  EXPECT_EQ(democalc::ScheduleProgramOf(".tod"), ScheduleProgram::kRates);
  EXPECT_EQ(democalc::ScheduleProgramOf(".TST"), ScheduleProgram::kSetback);
  EXPECT_EQ(democalc::ScheduleProgramOf(".LDS"), std::nullopt);
}

}  // namespace

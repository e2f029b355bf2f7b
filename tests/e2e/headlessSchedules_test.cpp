// The schedule programs end to end: every kind saved and run by the
// calculation program, the periods of a day typed out of order saved in
// order, and the graph of Alt-F4 with the values it puts in order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// From the start menu: a new file of defaults named JOB.
constexpr const char* kNewJob = "F10 Alt-F2 \"JOB\" ";
// On RATES' schedule screen: period 1 from hour 12 and period 3 from hour
// 0, so that the day's periods are out of order.
constexpr const char* kOutOfOrder = "F8 Down Down Down Down Alt-F2 \"12\" Down Down Down Down Alt-F2 \"0\" Enter ";

// The value shown after the label on its row, up to the gap before the next
// label, marks left off.
std::string ValueAfter(const HeadlessResult& r, int row, const std::string& label) {
  const std::string line = r.Row(row);
  const size_t at = line.find(label);
  if (at == std::string::npos) return "(no " + label + " on row " + std::to_string(row) + ")";
  std::string value = line.substr(at + label.size());
  for (const std::string mark : {"►", "◄", ":"})
    for (size_t m; (m = value.find(mark)) != std::string::npos;) value.erase(m, mark.size());
  value.erase(0, value.find_first_not_of(' '));
  return value.substr(0, value.find("  "));
}

TEST(HeadlessSchedules, EveryKindIsPutInOrderSavedAndRun) {
  const struct {
    const char* program;
    const char* extension;
    const char* schedule;  // the first schedule line of the data file
  } cases[] = {
      {"RATES", "TOD", "\r\nPER/0/OFFPK/8/MIDPK/12/PEAK/18/MIDPK/22/OFFPK/24\r\n"},
      {"TANKOPS", "TKS", "\r\nTKS/DESIGN DAY/1/12/WEEKDAY/0/CHARGE/7/SATLOAD/12/DISCHARG/18/SATLOAD/22/CHARGE/24\r\n"},
      {"OCCPROF", "PCT", "\r\nPRF/WEEKDAY/PEOPLE/100//0/5/7/30/8/90/12/60/13/90/17/40/19/10/24\r\n"},
      {"SETBACK", "TST", "\r\nTST/WINTER WKDAY/HEAT/WEEKDAY//0/62/6/70/9/66/16/70/22/62/24\r\n"},
  };
  for (const auto& c : cases) {
    SampleFolder folder;
    const HeadlessResult r = folder.Run({c.program}, std::string(kNewJob) + "F10");
    EXPECT_EQ(r.exitCode, 0) << c.program << r.console << r.Screen();
    const std::string data = folder.ReadFile(std::string("JOB.") + c.extension);
    EXPECT_NE(data.find(c.schedule), std::string::npos) << c.program << "\n" << data;
    const std::string report = folder.ReadFile("JOB.PRN");
    EXPECT_NE(report.find("SCHEDULE 1: "), std::string::npos) << c.program << "\n" << report;
    EXPECT_NE(report.find("NO ERRORS"), std::string::npos) << c.program << "\n" << report;
    // A clean run ends the system: its console is what the user is left
    // with on an 80-column terminal.
    std::istringstream console(r.console);
    for (std::string line; std::getline(console, line);) EXPECT_LE(line.size(), 80u) << c.program << ": " << line;
  }
}

TEST(HeadlessSchedules, PeriodsTypedOutOfOrderAreSavedInOrder) {
  SampleFolder folder;
  const HeadlessResult r = folder.Run({"RATES"}, std::string(kNewJob) + kOutOfOrder + "F10");
  EXPECT_EQ(r.exitCode, 0) << r.console << r.Screen();
  const std::string data = folder.ReadFile("JOB.TOD");
  EXPECT_NE(data.find("\r\nPER/0/PEAK/8/MIDPK/12/OFFPK/18/MIDPK/22/OFFPK/24\r\n"), std::string::npos) << data;
  EXPECT_NE(folder.ReadFile("JOB.PRN").find("HOURS PEAK 8, MID 8, OFF 8"), std::string::npos) << folder.ReadFile("JOB.PRN");
}

TEST(HeadlessSchedules, AltF4ShowsTheGraphThenTheValuesInOrder) {
  SampleFolder folder;
  const std::string keys = std::string(kNewJob) + kOutOfOrder + "Alt-F4";
  const HeadlessResult graph = folder.Run({"RATES"}, keys);
  ASSERT_EQ(graph.exitCode, kScriptEnded) << graph.console << graph.Screen();
  EXPECT_EQ(graph.Text(11, 2, 4), "Peak") << graph.Screen();
  EXPECT_EQ(graph.Text(17, 22, 52), "12am        6am         12pm        6pm         12am") << graph.Screen();
  EXPECT_EQ(graph.Text(26, 25, 28), "Press any key to continue...") << graph.Screen();
  // Hour 0 to 8 peak (full height), 8 to 12 mid-peak (to row 8).
  EXPECT_EQ(graph.Text(17, 2, 2), "██") << graph.Screen();
  EXPECT_EQ(graph.Text(33, 8, 2), "██") << graph.Screen();
  EXPECT_EQ(graph.Text(33, 7, 2), "  ") << graph.Screen();

  const HeadlessResult after = folder.Run({"RATES"}, keys + " Space");
  ASSERT_EQ(after.exitCode, kScriptEnded) << after.console << after.Screen();
  EXPECT_EQ(ValueAfter(after, 12, "Period 1 starts at hour"), "0") << after.Screen();
  EXPECT_EQ(ValueAfter(after, 12, "rate"), "PEAK") << after.Screen();
  EXPECT_EQ(ValueAfter(after, 14, "Period 3 starts at hour"), "12") << after.Screen();
  EXPECT_EQ(ValueAfter(after, 14, "rate"), "OFFPK") << after.Screen();
  EXPECT_EQ(ValueAfter(after, 17, "Period 6 starts at hour"), "24") << after.Screen();
}

}  // namespace
}  // namespace e2e

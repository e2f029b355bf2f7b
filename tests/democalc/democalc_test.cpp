// democalc run as the root runs it: on an input data file of LOADS, with the
// root memory named in the environment, and its parts on their own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"
#include "loadsCalc.h"
#include "loadsInput.h"
#include "platform/rootMemory.h"
#include "support/temporaryDirectory.h"

namespace {

using root::RootBlock;
using platform::RootMemory;

std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes + '\x1a';
}

// The sample's input with a second case: a smaller building with its own
// walls, windows, zones and system.
std::vector<std::string> TwoCases() {
  return {"PROJECT - 1", "PROJ/SAMPLE OFFICE BUILDING", "PROJ/DENVER CO", "PROJ/", "PROJ/", "PROJ/",
          "BUILDING - 1", "BLD1/MAIN OFFICE/OFFICE/25000/3", "BLD2/12//0/39.7", "DSN1/2/91/59/28",
          "DSN2/70/75/50/5280", "ENVELOPE - 1", "WALL/NORTH WALL/N/1200/FRAME4//MEDIUM",
          "WALL/SOUTH WALL/S/1200/BRICK8//DARK", "GLS1/NORTH GLASS/N/300/DOUBLE", "GLS2/0.48/0.7/NONE",
          "LOADS - 1", "ZON1/OPEN OFFICE/20000/100/1", "ZON2/0.75/OFFICE/0.3/20", "ZON1/LOBBY/5000/10/1.5",
          "SYS/VAV/DRYBULB/70//55/10", "OPT/7/PEAK/ZONES", "BUILDING - 2", "BLD1/ANNEX/RETAIL/5000/1",
          "BLD2/14", "CC/ the annex has no windows", "ENVELOPE - 2", "WALL/EAST WALL/E/800/CMU8INS",
          "LOADS - 2", "ZON1/SHOP/5000/40/1.5", "SYS/CAV", "OPT/7/PEAK/SUMMARY"};
}

struct DemocalcRun : ::testing::Test {
  testing_support::TemporaryDirectory directory{"zerudaro-democalc"};
  std::optional<RootMemory> memory;
  std::optional<RootBlock> block;

  void SetUp() override {
    std::error_code error;
    memory = RootMemory::Create(error);
    ASSERT_TRUE(memory) << error.message();
    block.emplace(testing_support::RootBlockIn(*memory));
    block->Set(RootBlock::message, "left from before");
  }

  int Run(const std::vector<std::string>& lines) {
    std::ofstream(directory / "LOADS1.LDS", std::ios::binary) << FileOf(lines);
    const std::string command = "QEL_ROOT_MEMORY='" + memory->Path() + "' '" + DEMOCALC_PROGRAM + "' '" +
                                (directory / "LOADS1.LDS") + "' >'" + (directory / "console.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string File(const std::string& name) const {
    std::ifstream in(directory / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(directory / name); }
};

TEST_F(DemocalcRun, CompleteInputGivesTheReportAndNoErrors) {
  std::ofstream(directory / "ERRORS.PRN") << "from an earlier run";
  EXPECT_EQ(Run(TwoCases()), 0);
  EXPECT_EQ(block->Get(RootBlock::message).View(), "NO ERRORS");
  EXPECT_FALSE(block->IsSet(RootBlock::positionRequest));
  EXPECT_FALSE(Exists("ERRORS.PRN"));
  EXPECT_FALSE(Exists("LOADS1.tai"));
  const std::string report = File("LOADS1.PRN");
  EXPECT_NE(report.find("**** CUST  CASE 1: MAIN OFFICE ****\r\n"), std::string::npos);
  EXPECT_NE(report.find("**** CUST  CASE 2: ANNEX ****\r\n"), std::string::npos);
  // Zones are listed where the case asks for them.
  EXPECT_NE(report.find("LOBBY"), std::string::npos);
  EXPECT_EQ(report.find("SHOP "), std::string::npos);
  EXPECT_EQ(report.back(), '\x1a');
  // The console: a line per case, and where the report is.
  const std::string console = File("console.txt");
  EXPECT_NE(console.find("CASE 1  MAIN OFFICE"), std::string::npos) << console;
  EXPECT_NE(console.find("CASE 2  ANNEX"), std::string::npos) << console;
  EXPECT_TRUE(console.ends_with("\nNO ERRORS - REPORT IN LOADS1.PRN\n")) << console;
}

TEST_F(DemocalcRun, InconsistentInputGivesTheErrorsAndThePlaceOfTheFault) {
  EXPECT_EQ(Run(TwoCases()), 0);  // a clean run's report first: it must not outlive the faulty input
  ASSERT_TRUE(Exists("LOADS1.PRN"));
  std::vector<std::string> lines = TwoCases();
  lines[29] = "ZON1/SHOP/6000/40/1.5";  // line 30: more zone area than the annex has
  EXPECT_EQ(Run(lines), 1);
  EXPECT_EQ(block->Get(RootBlock::message).View(), "ERROR: ZONE AREAS ADD UP TO MORE THAN THE FLOOR AREA OF CASE 2");
  EXPECT_NE(File("console.txt").find("ERROR: ZONE AREAS ADD UP TO MORE THAN THE FLOOR AREA OF CASE 2\n"),
            std::string::npos);
  EXPECT_TRUE(block->IsSet(RootBlock::positionRequest));
  EXPECT_EQ(block->Get(RootBlock::positionLine), 30);
  EXPECT_EQ(block->Get(RootBlock::currentField), 2);
  EXPECT_NE(File("ERRORS.PRN").find("LINE 30, VALUE 2: ZONE AREAS ADD UP TO MORE THAN THE FLOOR AREA OF CASE 2\r\n"),
            std::string::npos);
  EXPECT_FALSE(Exists("LOADS1.PRN"));
}

TEST_F(DemocalcRun, TavFlagWritesTheSelectionList) {
  std::vector<std::string> lines = TwoCases();
  lines[21] = "OPT/7/PEAK/ZONES/Y";
  EXPECT_EQ(Run(lines), 0);
  EXPECT_EQ(block->Get(RootBlock::message).View().find("NO ERRORS"), std::string::npos);
  std::vector<std::string> list;
  std::istringstream in(File("LOADS1.tai"));
  for (std::string line; std::getline(in, line);) list.push_back(line.substr(0, line.find('\r')));
  ASSERT_GE(list.size(), 6u);
  EXPECT_EQ(list[0], "LOADS: SAMPLE OFFICE BUILDING");
  // Each selection: its text, its key, data lines, "end tai"; the file ends
  // with the last one's "end tai" (and the end-of-file byte).
  EXPECT_EQ(list[2].substr(0, 19), "CASE 1 MAIN OFFICE ");
  EXPECT_EQ(list[3], "AHU");
  EXPECT_EQ(list[5], "end tai");
  EXPECT_EQ(list.back(), "\x1a");
  list.pop_back();
  EXPECT_EQ(list.back(), "end tai");
  int selections = 0;
  for (const auto& line : list) selections += line.starts_with("end tai");
  EXPECT_EQ(selections, 2 + 2 * 2 + 3);  // two cases with two coils each, three zones
  EXPECT_EQ(list[7], "COILS");
}

// The parts: faults of single values with their places, and the units.
TEST(DemocalcParts, FaultsPointAtTheirValues) {
  struct Case {
    size_t index;
    std::string line;
    std::string fault;
    int place;
  };
  const std::vector<Case> cases = {
      {10, "DSN2/-5/75/50/5280", "THE HEATING SETPOINT IS NOT ABOVE THE WINTER OUTDOOR TEMPERATURE", 1},
      {12, "WALL/NORTH WALL/N/12OO/FRAME4", "GROSS WALL AREA IS NOT A NUMBER: 12OO", 3},
      {14, "GLS1/NORTH GLASS/N/1300/DOUBLE", "GLASS FACING N IS LARGER THAN THE WALLS FACING N", 3},
      {13, "WALL/SOUTH WALL/S/1200/ADOBE", "UNKNOWN WALL CONSTRUCTION ADOBE AND NO U-VALUE", 4},
      {7, "BLD9/MAIN OFFICE", "NOT A CARD OF LOADS: BLD9/MAIN OFFICE", 1},
      {18, "ZON2/0.75/OFFICE/0.3/20", "", 0},  // a second card where it belongs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = TwoCases();
    lines[c.index] = c.line;
    const auto calculation = democalc::Calculate(democalc::ParseLoadsInput(FileOf(lines)));
    if (c.fault.empty()) {
      EXPECT_TRUE(calculation.faults.empty());
      continue;
    }
    ASSERT_FALSE(calculation.faults.empty());
    EXPECT_EQ(calculation.faults[0].text, c.fault);
    EXPECT_EQ(calculation.faults[0].line, static_cast<int>(c.index) + 1);
    EXPECT_EQ(calculation.faults[0].place, c.place);
  }
}

TEST(DemocalcParts, MetricInputGivesTheSameLoadsInWatts) {
  const auto english = democalc::Calculate(democalc::ParseLoadsInput(FileOf(
      {"PROJ/T", "PROJ/X", "BLD1/B/OFFICE/10763.9/1", "BLD2/10", "DSN1/14/95", "DSN2/68/77",
       "WALL/W/S/1076.39/FRAME4", "ZON1/Z/10763.9/10/1"})));
  const auto metric = democalc::Calculate(democalc::ParseLoadsInput(FileOf(
      {"PROJ/T", "PROJ/X/S", "BLD1/B/OFFICE/1000/1", "BLD2/3.048", "DSN1/-10/35", "DSN2/20/25",
       "WALL/W/S/100/FRAME4", "ZON1/Z/1000/10/10.7639"})));
  ASSERT_TRUE(english.faults.empty());
  ASSERT_TRUE(metric.faults.empty());
  EXPECT_NEAR(metric.cases[0].heatingTotal, english.cases[0].heatingTotal, 1.0);
  EXPECT_NEAR(metric.cases[0].coolingTotal, english.cases[0].coolingTotal, 1.0);
  EXPECT_GT(english.cases[0].heatingTotal, 0);
  const std::string report = democalc::ReportText(democalc::ParseLoadsInput(FileOf({"PROJ/T", "PROJ/X/S"})), metric, "M.LDS");
  EXPECT_NE(report.find("Location:   X\r\n"), std::string::npos);
  EXPECT_NE(report.find("TOTAL W"), std::string::npos);
}

// The case lines are what a clean run leaves on an 80-column terminal: a
// building name of the field's full width and a big building must not wrap.
TEST(DemocalcParts, ConsoleLineFitsTheTerminalInTheInputsUnits) {
  const struct {
    std::string units, unit;
  } cases[] = {{"PROJ/X", " BTU/H"}, {"PROJ/X/S", " W"}};
  for (const auto& c : cases) {
    const auto input = democalc::ParseLoadsInput(FileOf({"PROJ/T", c.units,
                                                         "BLD1/HEADQUARTERS AND LABORATORY WI/OFFICE/900000/40",
                                                         "BLD2/14", "DSN1/-20/40", "DSN2/20/25"}));
    const auto calculation = democalc::Calculate(input);
    ASSERT_TRUE(calculation.faults.empty()) << calculation.faults[0].text;
    const std::string line = democalc::ConsoleLine(input, calculation.cases[0]);
    EXPECT_LE(line.size(), 80u) << line;
    EXPECT_TRUE(line.starts_with("CASE 1  HEADQUARTERS AND LABORAT HEATING ")) << line;
    EXPECT_TRUE(line.ends_with(c.unit)) << line;
  }
}

}  // namespace

namespace {

// A new file of defaults holds the building and the design conditions only:
// the loads are estimated from the building's size, and the report says so.
TEST(DemocalcParts, ABuildingWithoutWallsOrZonesIsEstimatedFromItsSize) {
  const auto input = democalc::ParseLoadsInput(
      FileOf({"PROJ/T", "PROJ/X", "BLD1/B/OFFICE/25000/3", "BLD2/12", "DSN1/2/91", "DSN2/70/75"}));
  const auto calculation = democalc::Calculate(input);
  ASSERT_TRUE(calculation.faults.empty());
  ASSERT_EQ(calculation.cases.size(), 1u);
  const auto& c = calculation.cases[0];
  EXPECT_TRUE(c.estimated);
  // Walls of a square 8333 ft2 footprint, 36 ft high: 4 x 91.3 x 36 ft2.
  EXPECT_NEAR(c.heating.walls, 0.09 * 4 * std::sqrt(25000.0 / 3) * 36 * 68, 1.0);
  EXPECT_NEAR(c.cooling.people, 125 * 450, 1e-6);
  EXPECT_GT(c.heatingTotal, c.heating.walls);
  EXPECT_GT(c.coolingTotal, c.cooling.people);
  const std::string report = democalc::ReportText(input, calculation, "J.LDS");
  EXPECT_NE(report.find("estimated from the floor area"), std::string::npos);
  // The report viewer shows 80 columns and cuts what is beyond.
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 81u) << line;  // 81 with the CR

  // Given walls, nothing is estimated.
  const auto walled = democalc::Calculate(democalc::ParseLoadsInput(FileOf(
      {"PROJ/T", "PROJ/X", "BLD1/B/OFFICE/25000/3", "BLD2/12", "DSN1/2/91", "DSN2/70/75", "WALL/W/S/100/FRAME4"})));
  EXPECT_FALSE(walled.cases[0].estimated);
}

}  // namespace

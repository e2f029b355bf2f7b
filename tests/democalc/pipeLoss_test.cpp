// The pipe heat loss of PIPELOSS on data files as the input system writes
// them: the loss and surface temperature of known cases, the same runs in SI
// Metric units, and the faults with their places.
#include "pipeLoss.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes + '\x1a';
}

// The sample's new file: a 4 in steam main, 250 ft at 350 F, 2 in of glass
// fibre under aluminium, in a room at 70 F; and the same pipe bare.
const std::vector<std::string> kSteamMain = {"JOB/STEAM DISTRIBUTION", "JOB/70", "RUN1/MAIN/4/250/350",
                                             "RUN2/FIBERGLS/2/ALUMINUM", "RUN1/BARE/4/10/350", "RUN2/NONE"};

TEST(PipeLoss, InsulatedAndBarePipesLoseWhatTheTablesGive) {
  const auto runs = democalc::PipeRuns(FileOf(kSteamMain));
  ASSERT_EQ(runs.size(), 2u);
  // Published tables give about 50 Btu/h ft for this insulated pipe and
  // about 1000 for the bare one.
  EXPECT_NEAR(runs[0].lossPerFoot, 52, 8);
  EXPECT_NEAR(runs[0].loss, runs[0].lossPerFoot * 250, 1e-6);
  EXPECT_GT(runs[0].surface, 80);  // a shiny jacket runs warm
  EXPECT_LT(runs[0].surface, 120);
  EXPECT_NEAR(runs[1].lossPerFoot, 1000, 200);
  EXPECT_GT(runs[1].surface, 340);  // a bare pipe is nearly at the fluid's temperature
  EXPECT_LE(runs[1].surface, 350);
}

TEST(PipeLoss, MetricInputGivesTheSameLossInWatts) {
  const auto english = democalc::CalculatePipeLoss(FileOf(kSteamMain), "E.PIP");
  const auto metric = democalc::CalculatePipeLoss(
      FileOf({"JOB/STEAM DISTRIBUTION", "JOB/21.1111/S", "RUN1/MAIN/101.6/76.2/176.6667", "RUN2/FIBERGLS/50.8/ALUMINUM",
              "RUN1/BARE/101.6/3.048/176.6667", "RUN2/NONE"}),
      "M.PIP");
  ASSERT_TRUE(english.faults.empty());
  ASSERT_TRUE(metric.faults.empty()) << metric.faults[0].text;
  const auto runs = democalc::PipeRuns(FileOf(kSteamMain));
  EXPECT_NE(english.summary[0].find("LOSS " + std::to_string(static_cast<int>(runs[0].loss + 0.5)) + " BTU/H"),
            std::string::npos)
      << english.summary[0];
  EXPECT_NE(metric.summary[0].find("LOSS " + std::to_string(static_cast<int>(runs[0].loss / 3.41214 + 0.5)) + " W"),
            std::string::npos)
      << metric.summary[0];
  EXPECT_NE(metric.report.find("UNITS SI METRIC"), std::string::npos);
  // The report is read in an 80-column viewer, the summary on the console.
  for (const auto* outcome : {&english, &metric}) {
    std::istringstream lines(outcome->report);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 81u) << line;  // 81 with the CR
    for (const std::string& line : outcome->summary) EXPECT_LE(line.size(), 80u) << line;
  }
}

TEST(PipeLoss, FaultsNameTheirPlace) {
  const struct {
    size_t index;
    std::string line;
    std::string fault;
    int place;
  } cases[] = {
      {3, "RUN2/FOAM/2/ALUMINUM", "UNKNOWN INSULATION FOAM IN MAIN", 1},
      {3, "RUN2/FIBERGLS//ALUMINUM", "THE INSULATION THICKNESS OF MAIN IS MISSING", 2},
      {3, "RUN2/FIBERGLS/2/TIN", "UNKNOWN JACKET TIN IN MAIN", 3},
      {2, "RUN1/MAIN/4/X/350", "THE LENGTH OF MAIN X IS NOT A NUMBER", 3},
      {1, "JOB/", "THE AMBIENT TEMPERATURE IS MISSING", 1},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = kSteamMain;
    lines[c.index] = c.line;
    const auto outcome = democalc::CalculatePipeLoss(FileOf(lines), "J.PIP");
    ASSERT_FALSE(outcome.faults.empty()) << c.line;
    EXPECT_EQ(outcome.faults[0].text, c.fault);
    EXPECT_EQ(outcome.faults[0].line, static_cast<int>(c.index) + 1) << c.line;
    EXPECT_EQ(outcome.faults[0].place, c.place) << c.line;
    EXPECT_TRUE(outcome.report.empty());
  }
  // A run whose second card is missing has no insulation: the fault points
  // at its first card.
  const auto missing = democalc::CalculatePipeLoss(FileOf({"JOB/T", "JOB/70", "RUN1/MAIN/4/250/350"}), "J.PIP");
  ASSERT_FALSE(missing.faults.empty());
  EXPECT_EQ(missing.faults[0].text, "THE INSULATION OF MAIN IS MISSING");
  EXPECT_EQ(missing.faults[0].line, 3);
}

}  // namespace

// Duct sizing of DUCTSIZE on free-format files as the input system writes
// them: sizes by friction and by velocity, round and rectangular, the index
// path among branches, SI Metric units and the faults.
#include "ductSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Builds small duct jobs as text in memory, passes them to CalculateDucts and checks the sections,
// index path, report, summary and faults it returns. System puts the records in order and FileOf
// turns them into file bytes, each line ended by CR LF and the whole by the 0x1A end-of-file byte.
// The expected numbers are worked out again here from flow, area and length.
std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes + '\x1a';
}

// A blank record of four 8-column values closes a list. System adds one after the sections and one
// after the fittings, even when a list is empty.
const std::string kBlank(32, ' ');

// The system record: name, friction rate, maximum velocity, shape; each
// value in 8 columns.
std::vector<std::string> System(const std::string& record, const std::vector<std::string>& sections,
                                 const std::vector<std::string>& fittings = {}, const std::string& designer = "") {
  // The second line is the designer, and a "/S" after the name there selects metric units, as in
  // "ANN/S".
  std::vector<std::string> lines = {"JOB", designer, record};
  lines.insert(lines.end(), sections.begin(), sections.end());
  lines.push_back(kBlank);
  lines.insert(lines.end(), fittings.begin(), fittings.end());
  lines.push_back(kBlank);
  return lines;
}

// A section record holds its name in columns 1-8, the section feeding it in 9-16, the flow in
// 17-24 and the length in 25-32, so the spaces inside these strings matter.
TEST(DuctSize, SizedByFrictionOrByVelocityRoundOrRectangular) {
  // 4000 cfm at 0.08 in wg/100 ft: the friction chart's 24.6 in, rounded up.
  const auto round = democalc::CalculateDucts(FileOf(System("AHU         0.08        ROUND   ", {"S1                  4000      40"})), "J.FRE");
  // The streamed text is evaluated only when the check fails, so faults[0] is not touched on an
  // empty list.
  ASSERT_TRUE(round.faults.empty()) << round.faults[0].text;
  EXPECT_EQ(round.sections[0].diameter, 25);
  EXPECT_LT(round.sections[0].friction, 0.08);
  // The area is taken in square feet: 25 in across gives 490.9 in2, or 3.41 ft2, and so about 1173
  // fpm.
  EXPECT_NEAR(round.sections[0].velocity, 4000 / (std::numbers::pi * 25 * 25 / 4 / 144), 1e-6);
  // Friction is per 100 ft, so the 40 ft section takes 0.4 of it.
  EXPECT_NEAR(round.sections[0].drop, round.sections[0].friction * 0.4, 1e-9);

  // At most 900 fpm: the size the velocity needs, 28.5 in, rounded up.
  const auto slow = democalc::CalculateDucts(FileOf(System("AHU         0.08     900ROUND   ", {"S1                  4000      40"})), "J.FRE");
  ASSERT_TRUE(slow.faults.empty());
  // Friction alone would allow 25 in, as above, but 4000 cfm at 900 fpm needs 4.44 ft2, so the
  // velocity limit decides the size.
  EXPECT_EQ(slow.sections[0].diameter, 29);
  EXPECT_LE(slow.sections[0].velocity, 900);

  const auto rect = democalc::CalculateDucts(FileOf(System("AHU         0.08    1800RECT    ", {"S1                  4000      40"})), "J.FRE");
  ASSERT_TRUE(rect.faults.empty());
  const auto& s = rect.sections[0];
  EXPECT_GE(s.width, s.height);
  EXPECT_GE(s.diameter, 24.6);  // the equivalent diameter carries the flow at the rate
  EXPECT_LT(s.diameter, 26);
  EXPECT_LE(s.friction, 0.08);
  // Velocity follows from the real width times height, not from the equivalent diameter that
  // friction is based on.
  EXPECT_NEAR(s.velocity, 4000 / (s.width * s.height / 144), 1e-6);
}

// S2 and S3 both leave S1 with the same flow and length, so the damper in S3 alone decides which
// branch is the index path.
TEST(DuctSize, TheIndexPathIsTheBranchWithTheLargestDrop) {
  const auto out = democalc::CalculateDucts(
      FileOf(System("AHU         0.08    1800ROUND   ",
                    {"S1                  3000      50 MAIN", "S2      S1          1500      20", "S3      S1          1500      20"},
                    {"S1      ELBOW90                2", "S3      DAMPER      1.5"})),
      "J.FRE");
  ASSERT_TRUE(out.faults.empty()) << out.faults[0].text;
  ASSERT_EQ(out.sections.size(), 3u);
  EXPECT_GT(out.sections[2].drop, out.sections[1].drop);  // the damper, with its coefficient of 1.5
  EXPECT_EQ(out.indexPath, (std::vector<std::string>{"S1", "S3"}));
  // The index drop is the sum over the sections in series on the path; the parallel branch S2 adds
  // nothing.
  EXPECT_NEAR(out.indexDrop, out.sections[0].drop + out.sections[2].drop, 1e-9);
  // Velocity pressure in in wg for a velocity in fpm: 2000 fpm gives about 0.25.
  const double vp = std::pow(out.sections[2].velocity / 4005, 2);
  // Taking off the friction of the 20 ft length leaves the loss of the damper, its coefficient
  // times the velocity pressure.
  EXPECT_NEAR(out.sections[2].drop - out.sections[2].friction * 0.2, 1.5 * vp, 1e-9);
  EXPECT_NE(out.report.find("\r\n        MAIN\r\n"), std::string::npos) << out.report;
  EXPECT_NE(out.report.find("INDEX PATH S1 > S3: "), std::string::npos) << out.report;
  std::istringstream lines(out.report);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 81u) << line;  // 81 with the CR
}

TEST(DuctSize, MetricUnitsComeBackInTheReport) {
  const auto out = democalc::CalculateDucts(
      FileOf(System("AHU         0.65       9ROUND   ", {"S1                  1900      12"}, {}, "ANN/S")), "M.FRE");
  ASSERT_TRUE(out.faults.empty()) << out.faults[0].text;
  EXPECT_NE(out.report.find("DESIGNER ANN\r\n"), std::string::npos) << out.report;
  EXPECT_NE(out.report.find("FRICTION RATE 0.65 PA/M, AT MOST 9.0 M/S"), std::string::npos) << out.report;
  // 1900 L/s is 4026 cfm; sizes go up in steps of 25 mm.
  EXPECT_NEAR(out.sections[0].flow, 4025.9, 0.1);
  // The section keeps its diameter in inches in a metric job too, so it is converted before the
  // check for a multiple of 25 mm.
  const double millimetres = out.sections[0].diameter * 25.4;
  EXPECT_NEAR(millimetres, std::round(millimetres / 25) * 25, 1e-6);
  EXPECT_NE(out.summary[0].find(" MM, "), std::string::npos) << out.summary[0];
}

TEST(DuctSize, Faults) {
  const struct {
    std::vector<std::string> lines;
    std::string fault;
  } cases[] = {
      {System("AHU         0.08    1800OVAL    ", {"S1                  4000      40"}), "UNKNOWN DUCT SHAPE OVAL"},
      {System("AHU                 1800ROUND   ", {"S1                  4000      40"}), "THE FRICTION RATE IS MISSING"},
      {System("AHU         0.08    1800ROUND   ", {"S1                            40"}), "THE AIR FLOW OF S1 IS MISSING"},
      {System("AHU         0.08    1800ROUND   ", {"S1      S9          4000      40"}),
       "THE SECTION S1 IS FED BY AN UNKNOWN SECTION S9"},
      {System("AHU         0.08    1800ROUND   ", {"S1                  4000      40"}, {"S2      ELBOW90                1"}),
       "THE FITTING ELBOW90 IS IN AN UNKNOWN SECTION S2"},
      {System("AHU         0.08    1800ROUND   ", {"S1      S2          4000      40", "S2      S1          4000      40"}),
       "THE SECTIONS RUN IN A CIRCLE"},
      {System("AHU         0.08    1800ROUND   ", {}), "NO DUCT SECTION IS GIVEN"},
  };
  for (const auto& c : cases) {
    const auto out = democalc::CalculateDucts(FileOf(c.lines), "J.FRE");
    // Stops here on an empty list, since the next check indexes its first entry.
    ASSERT_FALSE(out.faults.empty()) << c.fault;
    EXPECT_EQ(out.faults[0].text, c.fault);
    // A job with a fault gives no report at all, not a partial one.
    EXPECT_TRUE(out.report.empty()) << c.fault;
  }
}

}  // namespace

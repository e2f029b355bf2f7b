// F10's check of all input through the root program on the main sample: a
// value out of its limits on a later screen and an unmet input rule stop the
// run at their place; the limit-override code lets the same input run.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// A new file JOB from the start menu; on the building screen (2) the floor
// area set to 50, below its low limit of 100 (the field editor's warning is
// passed over with Tab); back on the first screen.
constexpr const char* kNewFile = "F10 Alt-F2 \"JOB\"";
constexpr const char* kSmallFloorArea = " F8 Down Down Alt-F2 \"50\" Tab Tab F7";

TEST(CheckBeforeRunTest, ValueOutOfItsLimitsOnALaterScreenStopsTheRunAtItsField) {
  SampleFolder folder;
  const auto r = folder.Run({"LOADS"}, std::string(kNewFile) + kSmallFloorArea + " F10");
  EXPECT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_NE(r.Row(1).find("Screen:   2 of    8"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(9).find("Floor area :\xE2\x96\xBA"), std::string::npos) << "the cursor on the field\n" << r.Screen();
  EXPECT_NE(r.Row(23).find("LOW LIMIT OF 100 EXCEEDED."), std::string::npos) << r.Screen();
  EXPECT_FALSE(folder.Exists("JOB.LDS")) << "nothing saved";
  EXPECT_FALSE(folder.Exists("JOB.PRN")) << "nothing run";
}

TEST(CheckBeforeRunTest, UnmetRuleShowsTheInputRulesAndRunsNothing) {
  // Without the latitude the rule that asks for it is not met.
  const std::string keys = std::string(kNewFile) + " F8 Up Alt-F2 Tab F7 F10";
  SampleFolder folder;
  const auto window = folder.Run({"LOADS"}, keys);
  EXPECT_NE(window.Row(1).find(" INPUT RULES "), std::string::npos) << window.Screen();
  EXPECT_NE(window.Row(23).find(" Rule  1 of 1 "), std::string::npos) << window.Screen();
  EXPECT_EQ(window.Text(5, 8, 8), "Latitude");
  EXPECT_TRUE(window.SpanHas(5, 8, 8, kDim)) << "an empty field is dim";
  EXPECT_EQ(window.tones.size(), 1u);

  const auto after = folder.Run({"LOADS"}, keys + " Esc");
  EXPECT_NE(after.Row(1).find("Screen:   2 of    8"), std::string::npos) << after.Screen();
  EXPECT_NE(after.Row(15).find("Latitude :\xE2\x96\xBA"), std::string::npos) << after.Screen();
  EXPECT_FALSE(folder.Exists("JOB.LDS"));
  EXPECT_FALSE(folder.Exists("JOB.PRN"));
}

TEST(CheckBeforeRunTest, LimitOverrideCodeLetsTheSameInputRun) {
  SampleFolder folder;
  const auto r = folder.Run(
      {"LOADS"}, std::string(kNewFile) + " Down Down Down Down Down \"+KQW\"" + kSmallFloorArea + " F10");
  const std::string file = folder.ReadFile("JOB.LDS");
  EXPECT_NE(file.find("\r\nPROJ/+KQW\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("\r\nBLD1/MAIN OFFICE/OFFICE/50/3\r\n"), std::string::npos) << file;
  EXPECT_TRUE(folder.Exists("JOB.PRN")) << "the calculation ran\n" << r.Screen();
}

}  // namespace
}  // namespace e2e

// The selections of a run passed to TAV end to end: LOADS with its TAV flag
// set to Y lists its selections, the next start offers them, M and F10
// write the export files into the data directory, and the list is gone.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// A new file JOB, the TAV flag (report options, the last screen, field 4)
// set to Y, saved and run; after the run the pause is passed with Space.
constexpr const char* kRunWithTavFlag = "F10 Alt-F2 \"JOB\" F7 Down Down Down Alt-F2 \"Y\" F10 Space";

RunOptions Across(SampleFolder& folder, const std::string& keys) {
  RunOptions options;
  options.arguments = {"LOADS"};
  options.keys = keys;
  options.settings = {{"QEL_KEYS_PROGRESS", folder.Path() + "/keys.progress"}};
  return options;
}

TEST(HeadlessSelections, ARunWithTheTavFlagOffersItsSelectionsOnce) {
  SampleFolder offered;
  const HeadlessResult list = offered.Run(Across(offered, kRunWithTavFlag));
  ASSERT_EQ(list.exitCode, kScriptEnded) << list.console << list.Screen();
  EXPECT_NE(list.Row(1).find("MARK SELECTIONS TO BE PASSED TO TAV"), std::string::npos) << list.Screen();
  EXPECT_EQ(list.Text(4, 2, 29), "LOADS: SAMPLE OFFICE BUILDING") << list.Screen();
  EXPECT_EQ(list.Text(4, 4, 18), "CASE 1 MAIN OFFICE") << list.Screen();
  EXPECT_EQ(list.Text(4, 5, 14), "  HEATING COIL") << list.Screen();
  EXPECT_TRUE(offered.Exists("JOB.tai"));

  // F9 shows the run's report, and the list again after it.
  SampleFolder viewed;
  const HeadlessResult report = viewed.Run(Across(viewed, std::string(kRunWithTavFlag) + " F9"));
  ASSERT_EQ(report.exitCode, kScriptEnded) << report.console << report.Screen();
  EXPECT_NE(report.Screen().find("CASE 1: MAIN OFFICE"), std::string::npos) << report.Screen();
  EXPECT_EQ(report.Screen().find("MARK SELECTIONS"), std::string::npos) << report.Screen();
  SampleFolder returned;
  const HeadlessResult back = returned.Run(Across(returned, std::string(kRunWithTavFlag) + " F9 Esc"));
  ASSERT_EQ(back.exitCode, kScriptEnded) << back.console << back.Screen();
  EXPECT_NE(back.Row(1).find("MARK SELECTIONS TO BE PASSED TO TAV"), std::string::npos) << back.Screen();
  EXPECT_EQ(back.Text(4, 4, 18), "CASE 1 MAIN OFFICE") << back.Screen();

  SampleFolder folder;
  const HeadlessResult r = folder.Run(Across(folder, std::string(kRunWithTavFlag) + " M F10 Space"));
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(1).find("Screen:   8 of    8"), std::string::npos) << "back in the editor\n" << r.Screen();
  // The run's message follows the marking: it must not ask for it again.
  EXPECT_NE(r.Row(23).find("CALCULATION DONE - REPORT IN JOB.PRN"), std::string::npos) << r.Screen();
  EXPECT_FALSE(folder.Exists("JOB.tai"));
  const std::string ahu = folder.ReadFile("AHU.TAV");
  EXPECT_TRUE(ahu.starts_with("AHU\r\nCASE 1/MAIN OFFICE/")) << ahu;
  const std::string coils = folder.ReadFile("COILS.TAV");
  EXPECT_TRUE(coils.starts_with("COILS\r\nCASE 1/HEATING COIL/")) << coils;
  EXPECT_NE(coils.find("\r\nCASE 1/COOLING COIL/"), std::string::npos) << coils;
  EXPECT_TRUE(folder.ReadFile("ZONES.TAV").starts_with("ZONES\r\nCASE 1/OPEN OFFICE/")) << folder.ReadFile("ZONES.TAV");

  // The next start on the file goes straight to editing.
  const HeadlessResult next = folder.Run({"LOADS", "JOB"}, "");
  ASSERT_EQ(next.exitCode, kScriptEnded) << next.console << next.Screen();
  EXPECT_EQ(next.Row(1).find("MARK SELECTIONS"), std::string::npos) << next.Screen();
  EXPECT_NE(next.Row(1).find("Screen:"), std::string::npos) << next.Screen();
}

}  // namespace
}  // namespace e2e

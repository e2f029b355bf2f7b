// PIPELOSS end to end: a new file of defaults, in the early layout of the
// description file, saved and run by the sample calculation program.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

TEST(HeadlessPipeLoss, ANewFileOfDefaultsRunsCleanly) {
  SampleFolder folder;
  const HeadlessResult r = folder.Run({"PIPELOSS"}, "F10 Alt-F2 \"JOB\" F10");
  EXPECT_EQ(r.exitCode, 0) << r.console << r.Screen();
  EXPECT_EQ(folder.ReadFile("JOB.PIP"), "JOB/STEAM DISTRIBUTION\r\nJOB/70\r\nRUN1/MAIN/4/250/350\r\nRUN2/FIBERGLS/2/ALUMINUM\r\n\x1a");
  const std::string report = folder.ReadFile("JOB.PRN");
  EXPECT_NE(report.find("\r\nMAIN           4     250    350 FIBERGLS       2 "), std::string::npos) << report;
  EXPECT_NE(report.find("NO ERRORS"), std::string::npos) << report;
  EXPECT_NE(r.console.find("RUN MAIN: LOSS "), std::string::npos) << r.console;
  EXPECT_NE(r.console.find("NO ERRORS - REPORT IN JOB.PRN"), std::string::npos) << r.console;
}

}  // namespace
}  // namespace e2e

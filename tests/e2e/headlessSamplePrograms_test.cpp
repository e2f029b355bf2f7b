// The samples beside LOADS and the schedules end to end: a new file of
// defaults saved and run by the sample calculation program, PIPELOSS in the
// early layout of the description file, DUCTSIZE on its free-format file.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

TEST(HeadlessSamplePrograms, ANewFileOfDefaultsRunsCleanly) {
  const struct {
    const char* program;
    const char* data;     // the file the input system saved
    const char* report;   // a line of the report
    const char* console;  // the start of a summary line
  } cases[] = {
      {"PIPELOSS", "JOB.PIP", "\r\nMAIN           4     250    350 FIBERGLS       2 ", "RUN MAIN: LOSS "},
      {"DUCTSIZE", "JOB.FRE", "\r\nS1      FAN         4000      40 ", "SECTION S1: "},
  };
  for (const auto& c : cases) {
    SampleFolder folder;
    const HeadlessResult r = folder.Run({c.program}, "F10 Alt-F2 \"JOB\" F10");
    EXPECT_EQ(r.exitCode, 0) << c.program << r.console << r.Screen();
    EXPECT_TRUE(folder.Exists(c.data)) << c.program;
    const std::string report = folder.ReadFile("JOB.PRN");
    EXPECT_NE(report.find(c.report), std::string::npos) << c.program << "\n" << report;
    EXPECT_NE(report.find("NO ERRORS"), std::string::npos) << report;
    EXPECT_NE(r.console.find(c.console), std::string::npos) << r.console;
    EXPECT_NE(r.console.find("NO ERRORS - REPORT IN JOB.PRN"), std::string::npos) << r.console;
  }
}

}  // namespace
}  // namespace e2e

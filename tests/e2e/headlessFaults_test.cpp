// Starts under a small heap and with a bad data file name: each ends by
// itself, in words or with the run-time heap error, never in a loop.
#include <gtest/gtest.h>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

constexpr int kHeapError = 203;

// From a budget too small for the description up to one that edits: new
// data, the load list and a named data file each reach the first key wait
// (or stop) and leave again, well within the time limit.
TEST(HeadlessFaultsTest, SmallHeapsNeverHang) {
  SampleFolder folder;
  struct Path {
    const char* what;
    std::vector<std::string> arguments;
    const char* keys;
  };
  const Path paths[] = {
      {"new data", {"LOADS"}, "F10 Esc Y N"},
      {"load list", {"LOADS"}, "F3 Esc Esc Y N"},
      {"named data file", {"LOADS", "LOADS1"}, "Esc Y N"},
  };
  for (int kilobytes : {1, 4, 8, 12, 14, 16, 18, 20, 22, 24, 26, 28, 32, 48, 96}) {
    for (const Path& path : paths) {
      SCOPED_TRACE(testing::Message() << kilobytes << " KB, " << path.what);
      RunOptions options;
      options.arguments = path.arguments;
      options.keys = path.keys;
      options.settings["QEL_HEAP"] = std::to_string(kilobytes * 1024);
      options.timeoutSeconds = 10;
      const auto r = folder.Run(options);
      EXPECT_TRUE(r.exitCode == 0 || r.exitCode == kScriptEnded || r.exitCode == kHeapError)
          << r.exitCode << "\n" << r.console << r.Screen();
      if (r.exitCode == kHeapError) {
        EXPECT_NE(r.console.find("Runtime error 203"), std::string::npos) << r.console;
      }
    }
  }
}

// A data file name from the command line meets the file-name field's checks.
TEST(HeadlessFaultsTest, CommandLineDataFileNameIsChecked) {
  SampleFolder folder;
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"a b", "DO NOT ENTER SPACES IN A FILE NAME."},
      {"job.lds", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .LDS"},
      {"TOOLONGNAME", "INVALID FILE NAME."},
      {"J*B", "INVALID FILE NAME."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = folder.Run({"LOADS", c.name}, "F10 Esc Y N");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.exitCode, kScriptEnded) << r.Screen();
    EXPECT_NE(r.console.find(c.message), std::string::npos) << r.console;
  }
  const auto files = folder.Files();
  EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const std::string& n) { return n.find(' ') != n.npos; }), 0);
  // A name with its directory is fine.
  const auto named = folder.Run({"LOADS", "c:\\loads1"}, "Esc Y N");
  EXPECT_EQ(named.exitCode, 0) << named.console << named.Screen();
}

}  // namespace
}  // namespace e2e

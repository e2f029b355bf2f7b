// Bare names in the default data directory.
#include "data/prefixDataDirectory.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of names and directories through PrefixDataDirectory and compares the text that
// comes back. A name holding a colon or a backslash is returned as it stands, and an empty name
// leaves the directory with its backslash.
TEST(PrefixDataDirectory, OnlyBareNamesTakeTheDirectory) {
  struct Case {
    const char* path;
    const char* directory;
    const char* want;
  };
  // The directory's trailing backslashes, be it none, one or three, come out as a single one
  // before the name.
  const Case cases[] = {
      {"LOADS1", "C:\\DATA", "C:\\DATA\\LOADS1"},
      {"LOADS1", "C:\\DATA\\", "C:\\DATA\\LOADS1"},
      {"LOADS1", "C:\\", "C:\\LOADS1"},
      {"LOADS1", "C:\\DATA\\\\\\", "C:\\DATA\\LOADS1"},
      {"", "C:\\DATA", "C:\\DATA\\"},
      {"A:LOADS1", "C:\\DATA", "A:LOADS1"},
      {"SUB\\LOADS1", "C:\\DATA", "SUB\\LOADS1"},
      {"\\LOADS1", "C:\\DATA", "\\LOADS1"},
      {"ERRORS.PRN", "D:\\RUNS", "D:\\RUNS\\ERRORS.PRN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(data::PrefixDataDirectory(c.path, c.directory).Str(), c.want) << c.path << " in " << c.directory;
  }
}

}  // namespace

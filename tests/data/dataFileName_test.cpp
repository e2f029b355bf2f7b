// Data file names in their parts: bare names in the default data directory.
#include "data/dataFileName.h"

#include <gtest/gtest.h>

namespace {

using data::DataFileName;

TEST(DataFileName, OnlyBareNamesTakeTheDirectory) {
  struct Case {
    const char* path;
    const char* directory;
    const char* want;
  };
  const Case cases[] = {
      {"LOADS1", "C:\\DATA", "C:\\DATA\\LOADS1"},
      {"LOADS1", "C:\\DATA\\", "C:\\DATA\\LOADS1"},
      {"LOADS1", "C:\\", "C:\\LOADS1"},
      {"LOADS1", "C:\\DATA\\\\\\", "C:\\DATA\\LOADS1"},
      {"LOADS1", "", "\\LOADS1"},
      {"", "C:\\DATA", "C:\\DATA\\"},
      {"A:LOADS1", "C:\\DATA", "A:LOADS1"},
      {"SUB\\LOADS1", "C:\\DATA", "SUB\\LOADS1"},
      {"\\LOADS1", "C:\\DATA", "\\LOADS1"},
      {"ERRORS.PRN", "D:\\RUNS", "D:\\RUNS\\ERRORS.PRN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataFileName::InDirectory(c.path, c.directory, "LDS").Path(), c.want) << c.path << " in " << c.directory;
  }
}

TEST(DataFileName, PartsAndTheFilesOfTheSameName) {
  const DataFileName name = DataFileName::InDirectory("C:\\JOBS\\RUN1", "C:\\DATA", "LDS");
  EXPECT_EQ(name.Directory(), "C:\\JOBS\\");
  EXPECT_EQ(name.Name(), "RUN1");
  EXPECT_EQ(name.Extension(), "LDS");
  EXPECT_EQ(name.File(), "C:\\JOBS\\RUN1.LDS");
  EXPECT_EQ(name.WithExtension("BAK"), "C:\\JOBS\\RUN1.BAK");

  const DataFileName given = DataFileName::AsGiven("RUN1", "LDS");
  EXPECT_EQ(given.Directory(), "");
  EXPECT_EQ(given.File(), "RUN1.LDS");
  EXPECT_EQ(DataFileName::AsGiven("A:RUN1", "LDS").Directory(), "A:");
  EXPECT_EQ(DataFileName::AsGiven("A:RUN1", "LDS").File(), "A:RUN1.LDS");
}

}  // namespace

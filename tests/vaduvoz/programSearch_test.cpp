// Finding the input system and the programs of handed-back commands.
#include "vaduvoz/programSearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temporaryDirectory.h"

namespace vaduvoz {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory of its own in which to lay out programs for the search.
class ProgramSearchTest : public ::testing::Test {
 protected:
  // Writes a small script below dir_, making its directories, and gives the full path for
  // comparing. The mode alone tells a program from a file that the search must pass over.
  std::string Make(const std::string& relative, bool executable = true) {
    const std::string path = dir_ + "/" + relative;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  testing_support::TemporaryDirectory temporary_{"program-search"};
  // Must stay below temporary_, since members are initialised in the order they are declared.
  const std::string dir_ = temporary_.Path();
};

TEST(ProgramCandidatesTest, WithAndWithoutTheProgramExtensions) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* name;
    Names candidates;
  } const cases[] = {
      {"DEMOCALC", {"DEMOCALC", "DEMOCALC.COM", "DEMOCALC.EXE", "DEMOCALC.BAT"}},
      {"DEMOCALC.EXE", {"DEMOCALC.EXE", "DEMOCALC"}},
      {"democalc.bat", {"democalc.bat", "democalc"}},
      {"DEMOCALC.TXT", {"DEMOCALC.TXT"}},
      {"C:\\HOME\\SCRIBLET.COM", {"C:\\HOME\\SCRIBLET.COM", "C:\\HOME\\SCRIBLET"}},
      // A dot in a directory name is not the program's extension.
      {"C:\\V1.0\\RUN", {"C:\\V1.0\\RUN", "C:\\V1.0\\RUN.COM", "C:\\V1.0\\RUN.EXE", "C:\\V1.0\\RUN.BAT"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramCandidates(c.name), c.candidates) << c.name;
}

TEST_F(ProgramSearchTest, InputSystemBesideTheRootThenOnPath) {
  // No file is made here; only its directory matters to the search.
  const std::string self = dir_ + "/bin/vaduvoz";
  const std::string onPath = Make("path2/zerudaro");
  Make("path1/zerudaro", false);  // not executable: passed over
  const std::string path = dir_ + "/path1:" + dir_ + "/path2";
  // path1 comes first in the list, so finding the one in path2 shows that the first was skipped.
  EXPECT_EQ(FindInputSystem("", self, path), onPath);
  // Made only now, so that the same call changes its answer from PATH to the directory of the root
  // program.
  const std::string beside = Make("bin/zerudaro");
  EXPECT_EQ(FindInputSystem("", self, path), beside);
  // A name given outright is returned though the test made no such file.
  EXPECT_EQ(FindInputSystem("/other/zerudaro", self, path), "/other/zerudaro");
  EXPECT_EQ(FindInputSystem("", dir_ + "/none/vaduvoz", dir_ + "/path1"), std::nullopt);
}

}  // namespace
}  // namespace vaduvoz

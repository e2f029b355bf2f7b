// Finding the input system and the programs of handed-back commands.
#include "vaduvoz/programSearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/temporaryDirectory.h"

namespace vaduvoz {
namespace {

namespace fs = std::filesystem;

class ProgramSearchTest : public ::testing::Test {
 protected:
  std::string Make(const std::string& relative, bool executable = true) {
    const std::string path = dir_ + "/" + relative;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
  }
  testing_support::TemporaryDirectory temporary_{"program-search"};
  const std::string dir_ = temporary_.Path();
};

TEST_F(ProgramSearchTest, ResolvesLikeDosWithoutRegardToCase) {
  Make("democalc");
  Make("Scriblet.com");
  Make("runner.bat");
  Make("both");
  Make("BOTH");
  Make("data.txt");
  fs::create_directory(dir_ + "/folder.exe");
  struct Case {
    const char* name;
    const char* found;  // nullptr: not found
  } const cases[] = {
      {"DEMOCALC", "democalc"},
      {"DEMOCALC.EXE", "democalc"},     // the extension the host file lacks
      {"democalc.com", "democalc"},
      {"SCRIBLET", "Scriblet.com"},     // the extension the command lacks
      {"SCRIBLET.COM", "Scriblet.com"},
      {"RUNNER", "runner.bat"},
      {"BOTH", "BOTH"},                 // an exact match wins over another case
      {"both", "both"},
      {"DATA.TXT", "data.txt"},
      {"DATA", nullptr},                // .TXT is not a program extension
      {"DEMOCALC.TXT", nullptr},
      {"FOLDER", nullptr},              // directories are not programs
      {"NOSUCH", nullptr},
      {"../democalc", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = ResolveProgram(dir_, c.name);
    if (c.found == nullptr) {
      EXPECT_FALSE(found) << c.name << " found " << found.value_or("");
    } else {
      EXPECT_EQ(found.value_or("(none)"), dir_ + "/" + c.found) << c.name;
    }
  }
}

TEST_F(ProgramSearchTest, InputSystemBesideTheRootThenOnPath) {
  const std::string self = dir_ + "/bin/vaduvoz";
  const std::string onPath = Make("path2/zerudaro");
  Make("path1/zerudaro", false);  // not executable: passed over
  const std::string path = dir_ + "/path1:" + dir_ + "/path2";
  EXPECT_EQ(FindInputSystem("", self, path), onPath);
  const std::string beside = Make("bin/zerudaro");
  EXPECT_EQ(FindInputSystem("", self, path), beside);
  EXPECT_EQ(FindInputSystem("/other/zerudaro", self, path), "/other/zerudaro");
  EXPECT_EQ(FindInputSystem("", dir_ + "/none/vaduvoz", dir_ + "/path1"), std::nullopt);
}

}  // namespace
}  // namespace vaduvoz

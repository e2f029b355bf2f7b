// The root's children on Windows: started with CreateProcessW, each argument
// arriving as the one argument it was, whatever blanks, quotes, backslashes
// and shell characters it holds; the exit code and a start that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/temporaryDirectory.h"
#include "vaduvoz/childProcess.h"

namespace vaduvoz {
namespace {

std::string Read(const std::string& path) {
  std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ChildProcessWindowsTest, EachArgumentStaysOneArgument) {
  testing_support::TemporaryDirectory dir{"zerudaro-child"};
  const std::string out = dir / "args.txt";
  const std::vector<std::string> given = {"plain",         "two words", "",  "say \"hi\"", "C:\\dir with blank\\",
                                          "a&b|c>d<e^f%PATH%", "back\\\\\"slash", "\xc3\xa9t\xc3\xa9"};
  std::vector<std::string> arguments = {ECHO_PROGRAM, out};
  arguments.insert(arguments.end(), given.begin(), given.end());
  const ChildResult result =
      RunChild({ECHO_PROGRAM, arguments, EnvironmentWith("QEL_TEST", "1"), dir.Path(), /*endsWithRoot=*/true});
  ASSERT_TRUE(result.exitCode) << result.startError;
  EXPECT_EQ(*result.exitCode, static_cast<int>(given.size()));
  std::string expected;
  for (const std::string& word : given) expected += word + "\n";
  EXPECT_EQ(Read(out), expected);
}

TEST(ChildProcessWindowsTest, AProgramThatIsNotThereDoesNotStart) {
  const ChildResult result = RunChild({"C:\\no\\such\\program.exe", {"program.exe"}, EnvironmentWith("X", "1"), ""});
  EXPECT_FALSE(result.exitCode);
  EXPECT_NE(result.startError, 0);
}

TEST(ChildProcessWindowsTest, TheEnvironmentIsTheOneGiven) {
  const auto environment = EnvironmentWith("QEL_ROOT_MEMORY", "C:\\x");
  EXPECT_EQ(std::count(environment.begin(), environment.end(), "QEL_ROOT_MEMORY=C:\\x"), 1);
  const auto again = EnvironmentWith("qel_root_memory", "C:\\y");
  for (const std::string& entry : again) EXPECT_NE(entry.rfind("QEL_ROOT_MEMORY=", 0), 0u) << "names are one in any case";
}

}  // namespace
}  // namespace vaduvoz

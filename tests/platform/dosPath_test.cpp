// Taking DOS path texts apart.
#include "platform/dosPath.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DosPathTest, SplitsDriveRootAndNames) {
  struct Case {
    const char* text;
    // '\0' stands for a path that names no drive, as in "\X".
    char drive;
    bool absolute;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"C:\\DIR\\NAME.EXT", 'C', true, {"DIR", "NAME.EXT"}},
      {"d:name", 'D', false, {"name"}},  // not upper-cased here: lookup ignores case
      {"C:", 'C', false, {}},
      {"C:\\", 'C', true, {}},
      {"..\\A/B\\\\C\\", '\0', false, {"..", "A", "B", "C"}},
      {"\\X", '\0', true, {"X"}},
  };
  // "..\A/B\\C\" shows the splitting rules together: both slashes separate names, doubled and
  // trailing ones add no empty name, and ".." is kept as a name.
  for (const Case& c : cases) {
    const auto parsed = ParseDosPath(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->drive, c.drive) << c.text;
    EXPECT_EQ(parsed->absolute, c.absolute) << c.text;
    EXPECT_EQ(parsed->names, c.names) << c.text;
  }
}

TEST(DosPathTest, RefusesForbiddenCharactersAndBadDrives) {
  struct Case {
    // A std::string, because the case with a zero byte gives its length, 6. As a plain literal it
    // would end at the zero and become the valid "C:\A".
    std::string text;
    DosError error;
  };
  const Case cases[] = {
      {"", DosError::kPathNotFound},          {"1:\\X", DosError::kInvalidDrive},
      {"C:\\A|B", DosError::kPathNotFound},    {"C:\\A\\*.*", DosError::kPathNotFound},
      {"C:\\A:B", DosError::kPathNotFound},    {std::string("C:\\A\0B", 6), DosError::kPathNotFound},
      {"C:\\A\nB", DosError::kPathNotFound},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDosPath(c.text).Error(), c.error) << c.text;
  // The same text is refused in the table above, so wildcards pass only when the caller asks for
  // them.
  EXPECT_TRUE(ParseDosPath("C:\\A\\*.*", Wildcards::kInLastName));
  EXPECT_FALSE(ParseDosPath("C:\\*\\A", Wildcards::kInLastName));  // only in the last name
}

}  // namespace
}  // namespace platform

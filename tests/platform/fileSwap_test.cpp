// A finished file takes the target's place whole, whatever stood there, and
// leaves nothing behind under its own name; a folder in the way stays.
#include "platform/fileSwap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temporaryDirectory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FileSwapTest, PutsTheFileInPlaceOfWhateverStoodThere) {
  enum class Before { kNothing, kFile, kFolder };
  struct Case {
    const char* what;
    Before before;
    bool inPlace;
  };
  const Case cases[] = {
      {"no target yet", Before::kNothing, true},
      {"an older file", Before::kFile, true},
      {"a folder", Before::kFolder, false},
  };
  for (const Case& c : cases) {
    testing_support::TemporaryDirectory dir{"fileSwap"};
    const fs::path target = dir / "screen.dump", temporary = dir / "screen.dump.new";
    if (c.before == Before::kFile) std::ofstream(target) << "old frame, longer than the new one";
    if (c.before == Before::kFolder) fs::create_directory(target);
    std::ofstream(temporary) << "new frame";

    EXPECT_EQ(PutInPlace(temporary.string(), target.string()), c.inPlace) << c.what;
    if (c.inPlace) {
      EXPECT_EQ(Contents(target), "new frame") << c.what;
      EXPECT_FALSE(fs::exists(temporary)) << c.what;
    } else {
      EXPECT_TRUE(fs::is_directory(target)) << c.what;
      EXPECT_EQ(Contents(temporary), "new frame") << c.what;
    }
  }
}

}  // namespace
}  // namespace platform

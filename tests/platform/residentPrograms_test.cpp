// The companion's block and the network user name.
#include "platform/residentPrograms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temporaryDirectory.h"

namespace platform {
namespace {

class CompanionTest : public ::testing::Test {
 protected:
  // Fills the block with '#' so that any byte changed by the code under test stands out. The path
  // is the same each time, so a second call in a test replaces the first block.
  std::string Block(size_t size) {
    const std::string path = dir_ + "/block";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(size, '#');
    return path;
  }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Has to be declared before dir_: members are initialized in this order, and dir_ takes its path
  // from it.
  testing_support::TemporaryDirectory temporary_{"companion"};
  const std::string dir_ = temporary_.Path();
};

TEST_F(CompanionTest, DataFileNameLandsAtOffset154AndNothingElseChanges) {
  const std::string path = Block(300);
  ASSERT_TRUE(WriteCompanionDataFileName(path, "C:\\DATA\\PUMP"));
  const std::string bytes = Contents(path);
  ASSERT_EQ(bytes.size(), 300u);
  EXPECT_EQ(bytes.substr(0, 154), std::string(154, '#'));
  // The name is stored as a length byte at 154 and its text at 155 to 166, so byte 167 is the
  // first that must be untouched.
  EXPECT_EQ(bytes[154], 12);
  EXPECT_EQ(bytes.substr(155, 12), "C:\\DATA\\PUMP");
  EXPECT_EQ(bytes.substr(167), std::string(300 - 167, '#'));
}

TEST_F(CompanionTest, LongNameIsCutTo80AndFitsTheSmallestBlock) {
  // 154 bytes before the name, one length byte and 80 characters make 235, the smallest block
  // accepted.
  const std::string path = Block(235);
  ASSERT_TRUE(CompanionPresent(path));
  ASSERT_TRUE(WriteCompanionDataFileName(path, std::string(100, 'N')));
  const std::string bytes = Contents(path);
  ASSERT_EQ(bytes.size(), 235u) << "the block must not grow";
  EXPECT_EQ(static_cast<uint8_t>(bytes[154]), 80);
  EXPECT_EQ(bytes.substr(155), std::string(80, 'N'));
}

TEST_F(CompanionTest, AbsentCompanionIsNeverWritten) {
  // One byte short of the smallest block.
  const std::string small = Block(234);
  EXPECT_FALSE(CompanionPresent(small));
  EXPECT_FALSE(WriteCompanionDataFileName(small, "X"));
  EXPECT_EQ(Contents(small), std::string(234, '#'));
  EXPECT_FALSE(CompanionPresent(""));
  EXPECT_FALSE(WriteCompanionDataFileName(dir_ + "/none", "X"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/none")) << "no block may be created";
  EXPECT_FALSE(WriteCompanionDataFileName(dir_, "X"));
}

TEST(NetworkUserNameTest, FirstEightCharactersPaddedWithBlanks) {
  // No name and an empty name differ: the first gives no value, the second eight blanks.
  EXPECT_EQ(NetworkUserName(nullptr), std::nullopt);
  EXPECT_EQ(NetworkUserName(""), "        ");
  EXPECT_EQ(NetworkUserName("ann"), "ann     ");
  EXPECT_EQ(NetworkUserName("bartholomew"), "bartholo");
  setenv(kNetworkUserVariable, "eve", 1);
  EXPECT_EQ(NetworkUserNameFromEnvironment(), "eve     ");
  // Also keeps the name from reaching later tests in this process.
  unsetenv(kNetworkUserVariable);
  EXPECT_EQ(NetworkUserNameFromEnvironment(), std::nullopt);
}

}  // namespace
}  // namespace platform

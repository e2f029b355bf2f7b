// The folders of roots that ended without removing them (killed, or the
// machine switched off) go at the next start; those of live roots and
// anything that is not ours stay.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/rootFolders.h"
#include "platform/rootMemory.h"
#include "platform/windows/winText.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct RootFoldersWindowsTest : ::testing::Test {
  testing_support::TemporaryDirectory base{"zerudaro-roots"};

  fs::path Folder(const std::string& name, std::initializer_list<const char*> files) const {
    const fs::path folder = fs::path(base.Path()) / name;
    fs::create_directory(folder);
    for (const char* file : files) std::ofstream(folder / file) << "x";
    return folder;
  }
};

TEST_F(RootFoldersWindowsTest, OnlyFoldersOfGoneRootsWithNothingElseGo) {
  const fs::path gone = Folder(std::string(kRootFolderPrefix) + "1", {kRootLockFileName, kRootMemoryFileName});
  const fs::path live = Folder(std::string(kRootFolderPrefix) + "2", {kRootLockFileName, kRootMemoryFileName});
  const fs::path withMore = Folder(std::string(kRootFolderPrefix) + "3", {kRootLockFileName, kRootMemoryFileName, "notes.txt"});
  const fs::path noLock = Folder(std::string(kRootFolderPrefix) + "4", {kRootMemoryFileName});
  const fs::path notOurs = Folder("other-5", {kRootLockFileName, kRootMemoryFileName});
  // A live root holds its lock file open without sharing.
  const UniqueHandle held(::CreateFileW(Wide((live / kRootLockFileName).string()).c_str(), GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held);
  RemoveFoldersOfDeadRoots(base.Path());
  EXPECT_FALSE(fs::exists(gone));
  EXPECT_TRUE(fs::exists(live / kRootMemoryFileName));
  EXPECT_TRUE(fs::exists(withMore / "notes.txt"));
  EXPECT_TRUE(fs::exists(noLock / kRootMemoryFileName));
  EXPECT_TRUE(fs::exists(notOurs / kRootLockFileName));
}

TEST_F(RootFoldersWindowsTest, ALiveRootKeepsItsFolderWhenAnotherStarts) {
  std::error_code error;
  auto first = RootMemory::Create(error);
  ASSERT_TRUE(first) << error.message();
  const fs::path folder = fs::u8path(first->Path()).parent_path();
  EXPECT_TRUE(fs::exists(folder / kRootLockFileName));
  auto second = RootMemory::Create(error);
  ASSERT_TRUE(second) << error.message();
  EXPECT_TRUE(fs::exists(fs::u8path(first->Path())));
  EXPECT_NE(fs::u8path(second->Path()).parent_path(), folder);
  first.reset();
  EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
}  // namespace platform

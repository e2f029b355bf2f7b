// The folders of roots killed outright are removed at the next start, and
// nothing else is: live roots, foreign or odd folders, links.
#include "platform/rootFolders.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/rootMemory.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct RootFoldersTest : ::testing::Test {
  testing_support::TemporaryDirectory base{"rootFolders"};

  // A root's folder as a root of this build leaves it.
  void Folder(const std::string& name, bool withLock = true) {
    const std::string path = base / name;
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    std::ofstream(path + "/memory") << "block";
    if (withLock) std::ofstream(path + "/lock");
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(base.Path())) names.insert(entry.path().filename());
    return names;
  }
};

TEST_F(RootFoldersTest, OnlyUnlockedFoldersOfOursWithNothingElseGo) {
  Folder("qel-root-dead01");
  Folder("qel-root-older1", /*withLock=*/false);  // made before folders were locked
  Folder("qel-root-live01");
  Folder("qel-root-extra1");
  std::ofstream(base / "qel-root-extra1/notes") << "mine";
  Folder("qel-root-open01");
  ::chmod((base / "qel-root-open01").c_str(), 0755);
  Folder("qel-root-mlink1");
  fs::remove(base / "qel-root-mlink1/memory");
  std::ofstream(base / "precious") << "keep";
  fs::create_symlink(base / "precious", base / "qel-root-mlink1/memory");
  Folder("target");
  fs::create_directory_symlink(base / "target", base / "qel-root-link01");
  Folder("other-dead01");

  const int live = ::open((base / "qel-root-live01").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  RemoveFoldersOfDeadRoots(base.Path());
  ::close(live);

  const std::set<std::string> expected = {"qel-root-older1", "qel-root-live01", "qel-root-extra1", "qel-root-open01",
                                          "qel-root-mlink1", "precious",        "target",          "qel-root-link01",
                                          "other-dead01"};
  EXPECT_EQ(Names(), expected);
  EXPECT_TRUE(fs::exists(base / "qel-root-extra1/memory"));
  EXPECT_TRUE(fs::exists(base / "target/memory"));
  EXPECT_TRUE(fs::exists(base / "precious"));
  RemoveFoldersOfDeadRoots(base.Path());  // its root gone now
  EXPECT_FALSE(fs::exists(base / "qel-root-live01"));
}

TEST_F(RootFoldersTest, ARootKilledOutrightLosesItsFolderAtTheNextStartALiveOneKeepsIt) {
  const char* saved = std::getenv("TMPDIR");
  const std::string savedTemporary = saved ? saved : "";
  ::setenv("TMPDIR", base.Path().c_str(), 1);
  const pid_t killed = ::fork();
  if (killed == 0) {
    std::error_code error;
    auto memory = RootMemory::Create(error);
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(killed, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(Names().size(), 1u) << "the killed root left no folder";
  const std::string left = *Names().begin();
  {
    std::error_code error;
    auto live = RootMemory::Create(error);
    ASSERT_TRUE(live) << error.message();
    const std::string liveFolder = fs::path(live->Path()).parent_path().filename();
    EXPECT_EQ(Names(), std::set<std::string>{liveFolder});
    EXPECT_TRUE(fs::exists(fs::path(live->Path()).parent_path() / "lock"));
    auto second = RootMemory::Create(error);
    ASSERT_TRUE(second) << error.message();
    EXPECT_EQ(Names().size(), 2u) << "a live root's folder was removed";
  }
  EXPECT_TRUE(Names().empty());
  if (saved) ::setenv("TMPDIR", savedTemporary.c_str(), 1); else ::unsetenv("TMPDIR");
}

// The root's own start leaves the tidying up for while its first child
// starts: the dead root's folder is there until then, and only it goes.
TEST_F(RootFoldersTest, ADeadRootsFolderLeftForLaterGoesWhenTheLiveRootTidiesUp) {
  Folder("qel-root-dead");
  const char* saved = std::getenv("TMPDIR");
  const std::string savedTemporary = saved ? saved : "";
  ::setenv("TMPDIR", base.Path().c_str(), 1);
  {
    std::error_code error;
    auto live = RootMemory::Create(error, RootMemory::DeadRoots::kLeaveForLater);
    ASSERT_TRUE(live) << error.message();
    const std::string liveFolder = fs::path(live->Path()).parent_path().filename();
    EXPECT_EQ(Names(), (std::set<std::string>{"qel-root-dead", liveFolder}));
    live->RemoveDeadRootFolders();
    EXPECT_EQ(Names(), std::set<std::string>{liveFolder});
    RootMemory().RemoveDeadRootFolders();  // a child's private block has no folders to tidy
    EXPECT_EQ(Names(), std::set<std::string>{liveFolder});
  }
  EXPECT_TRUE(Names().empty());
  if (saved) ::setenv("TMPDIR", savedTemporary.c_str(), 1); else ::unsetenv("TMPDIR");
}

}  // namespace
}  // namespace platform

// The shared root memory: creation by the root, attaching by its children,
// the cases that count as "not started by the root", and bounds.
#include "platform/rootMemory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "support/rootMemoryFixture.h"

namespace platform {
namespace {

using testing_support::CreateOrFail;

// Drops the last slash and the name after it. A path without a slash comes back whole, since
// substr takes npos as "to the end".
std::string DirectoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

TEST(RootMemoryTest, CreatedFileIsPrivateZeroedAndSharedWithAttachers) {
  RootMemory root = CreateOrFail();
  ASSERT_TRUE(root.Shared());
  struct stat file {};
  struct stat directory {};
  ASSERT_EQ(stat(root.Path().c_str(), &file), 0);
  ASSERT_EQ(stat(DirectoryOf(root.Path()).c_str(), &directory), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits, so none of
  // those may be set by accident.
  EXPECT_EQ(file.st_mode & 07777, 0600u);
  EXPECT_EQ(directory.st_mode & 07777, 0700u);
  EXPECT_EQ(file.st_size, static_cast<off_t>(RootMemory::kSize));
  EXPECT_EQ(root.Read(0, 0, RootMemory::kSize), std::string(RootMemory::kSize, '\0'));

  root.SetWord(0, 0xFE, 16);
  RootMemory child = RootMemory::Attach(root.Path());
  ASSERT_TRUE(child.Shared());
  EXPECT_EQ(child.Word(0, 0xFE), 16);
  // Both directions: the child's writes reach the root.
  child.SetWord(64, 0, 0x1234);
  // Segment 64 offset 0 is byte 64 * 16 = 1024. The low byte of 0x1234 comes first: 0x34 there and
  // 0x12 at 1025.
  EXPECT_EQ(root.Byte(0, 1024), 0x34);
  EXPECT_EQ(root.Byte(0, 1025), 0x12);
}

TEST(RootMemoryTest, CreatorRemovesItsFileAndDirectoryAndAChildDoesNot) {
  std::string path;
  {
    RootMemory root = CreateOrFail();
    path = root.Path();
    { RootMemory child = RootMemory::Attach(path); }
    EXPECT_EQ(access(path.c_str(), F_OK), 0) << "a child's end must not remove the root's file";
    // Moving must hand over the duty to remove the file. The block stays attachable through the
    // new owner, and once both objects are gone the file and directory must be too.
    RootMemory moved = std::move(root);
    moved.SetByte(0, 5, 7);
    EXPECT_EQ(RootMemory::Attach(path).Byte(0, 5), 7);
  }
  EXPECT_NE(access(path.c_str(), F_OK), 0);
  EXPECT_NE(access(DirectoryOf(path).c_str(), F_OK), 0);
}

TEST(RootMemoryTest, NoUsableFileMeansNotStartedByTheRoot) {
  RootMemory root = CreateOrFail();
  root.SetWord(0, 0xFE, 16);
  const std::string dir = DirectoryOf(root.Path());
  // The filler is 0x10, so a file attached by mistake would show 0x1010 in the word at 0xFE
  // instead of the expected 0.
  const auto makeFile = [&](const std::string& name, size_t size) {
    std::ofstream(dir + "/" + name) << std::string(size, '\x10');
    return dir + "/" + name;
  };
  struct Case {
    const char* what;
    std::function<std::string()> path;
  };
  // Each path is a function, so its file is made just before the attach that must refuse it.
  const Case cases[] = {
      {"no path", [] { return std::string(); }},
      {"missing file", [&] { return dir + "/absent"; }},
      {"too short", [&] { return makeFile("short", RootMemory::kSize - 1); }},
      {"too long", [&] { return makeFile("long", RootMemory::kSize + 1); }},
      {"a directory", [&] { return dir; }},
      {"a fifo",
       [&] {
         // A plain read-only open of a fifo without a writer blocks, so a mistake here can show as
         // a hang instead of a failure.
         const std::string fifo = dir + "/fifo";
         mkfifo(fifo.c_str(), 0600);
         return fifo;
       }},
      {"a symbolic link to the block",
       [&] {
         // The target is the root's valid block, holding 16 at 0xFE; the link itself is the reason
         // to refuse.
         const std::string link = dir + "/link";
         (void)!symlink(root.Path().c_str(), link.c_str());
         return link;
       }},
      {"a file others may write",
       [&] {
         // The size is right, so the mode alone decides. chmod sets it exactly, whatever the umask
         // took away at creation.
         const std::string open = makeFile("open", RootMemory::kSize);
         (void)!chmod(open.c_str(), 0666);
         return open;
       }},
      {"a file its group may write",
       [&] {
         const std::string group = makeFile("group", RootMemory::kSize);
         (void)!chmod(group.c_str(), 0620);
         return group;
       }},
      {"someone else's file",
       [&] {
         const std::string other = makeFile("other", RootMemory::kSize);
         // Giving a file away needs root rights. For other users the case returns an empty path
         // and repeats "no path", so ownership is tested only when running as root.
         if (geteuid() == 0) (void)!chown(other.c_str(), 65534, 65534);
         return geteuid() == 0 ? other : std::string();
       }},
  };
  for (const Case& c : cases) {
    RootMemory child = RootMemory::Attach(c.path());
    EXPECT_FALSE(child.Shared()) << c.what;
    EXPECT_EQ(child.Word(0, 0xFE), 0) << c.what;
  }
  // Clears the test's own entries before root goes out of scope, because a directory that still
  // holds files cannot be removed with a plain rmdir.
  for (const char* name : {"short", "long", "fifo", "link", "open", "group", "other"}) unlink((dir + "/" + name).c_str());
}

TEST(RootMemoryTest, EnvironmentNamesTheFile) {
  RootMemory root = CreateOrFail();
  root.SetWord(0, 0xFE, 16);
  // A value inherited from the caller's environment must not decide the first check.
  unsetenv(kRootMemoryVariable);
  EXPECT_EQ(RootMemory::AttachFromEnvironment().Word(0, 0xFE), 0);
  setenv(kRootMemoryVariable, root.Path().c_str(), 1);
  EXPECT_EQ(RootMemory::AttachFromEnvironment().Word(0, 0xFE), 16);
  unsetenv(kRootMemoryVariable);
}

TEST(RootMemoryTest, AccessesNeverLeaveTheBlock) {
  RootMemory memory;
  // An address is segment * 16 + offset. Byte 1039 is therefore also 64:15, and 65:0 is 1040, the
  // first byte outside.
  memory.SetByte(0, 1039, 0xAA);
  EXPECT_EQ(memory.Byte(64, 15), 0xAA) << "segment 64 offset 15 is the last byte";
  memory.SetByte(65, 0, 1);
  EXPECT_EQ(memory.Byte(65, 0), 0);
  memory.SetWord(0, 1038, 0x0102);
  EXPECT_EQ(memory.Word(0, 1038), 0x0102);
  memory.SetWord(0, 1039, 0xFFFF);  // straddles the end: dropped whole
  // Still the high byte of the 0x0102 stored at 1038; half of the straddling word would have left
  // 0xFF.
  EXPECT_EQ(memory.Byte(0, 1039), 0x01);
  EXPECT_EQ(memory.Word(0, 1039), 0);
  EXPECT_EQ(memory.Word(0xFFFF, 0xFFFF), 0);
  memory.SetWord(0xFFFF, 0xFFFF, 1);

  // From 1030 there is room for ten bytes, up to 1039; eleven are refused as a whole.
  EXPECT_FALSE(memory.Write(0, 1030, std::string(11, 'x')));
  EXPECT_EQ(memory.Byte(0, 1030), 0) << "a write that does not fit writes nothing";
  EXPECT_TRUE(memory.Write(0, 1030, std::string(10, 'x')));
  // Reads are cut where writes are refused: of 100 bytes asked for, 1035 to 1039 remain.
  EXPECT_EQ(memory.Read(0, 1035, 100), std::string(5, 'x'));
  EXPECT_EQ(memory.Read(65, 0, 4), "");

  // A length byte of 255 near the end reads only what lies inside.
  memory.SetByte(0, 1034, 255);
  EXPECT_EQ(memory.ReadCounted(0, 1034, 255), std::string(5, 'x'));
  // A stored length above the capacity reads as the capacity.
  memory.Write(0, 100, std::string("\x09" "abcdefghi", 10));
  EXPECT_EQ(memory.ReadCounted(0, 100, 4), "abcd");
  // A string's room must lie inside, whatever the text's length.
  EXPECT_FALSE(memory.WriteCounted(0, 1030, 10, "ab"));
  // The room is a length byte plus the capacity: 1029 + 1 + 10 = 1040 just fits, while a start at
  // 1030 is one byte over. The text is then cut to ten characters.
  EXPECT_TRUE(memory.WriteCounted(0, 1029, 10, "too long for ten"));
  EXPECT_EQ(memory.ReadCounted(0, 1029, 10), "too long f");
}

}  // namespace
}  // namespace platform

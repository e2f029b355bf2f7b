#include "ui/directoryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dosTree.h"
#include "toolkitFixture.h"

namespace {

using testing_support::DosTree;
using testing_support::ToolkitTest;
using ui::ListingMode;

struct DirectoryListTest : ToolkitTest {
  DosTree tree;
  void SetUp() override {
    ToolkitTest::SetUp();
    DosTree::Directory(tree.c / "SUB");
    // A.DAT is made read-only and .hidden.DAT starts with a dot; neither turns up in an expected
    // listing, although both match the extension.
    DosTree::File(tree.c / "A.DAT", 10, 1994, 12, 31);
    DosTree::ReadOnly(tree.c / "A.DAT");
    DosTree::File(tree.c / "B.DAT", 1234, 1995, 3, 14);
    DosTree::File(tree.c / "NOTES.TXT", 7, 2003, 11, 5);
    DosTree::File(tree.c / ".hidden.DAT", 1, 2000, 1, 1);
    DosTree::File(tree.c / "SUB/C.DAT", 0, 2024, 2, 29);
    test.machine.files = tree.FileSystem();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    // List positions start at 1, so the loop includes Count() itself.
    for (int i = 1; i <= tk.list.Count(); ++i) entries.emplace_back(tk.list.Entry(i));
    return entries;
  }
  // Name in 13 columns, size in 8, four blanks, the date.
  static std::string File(const std::string& name, const std::string& size, const std::string& date) {
    return name + std::string(13 - name.size(), ' ') + std::string(8 - size.size(), ' ') + size + "    " + date;
  }
  // A directory entry starts with a zero byte, built by count because a plain literal would end
  // there. With the name padded to 12 the total is 13 columns, the same as for a file.
  static std::string Dir(const std::string& name) {
    return std::string(1, '\0') + name + std::string(12 - name.size(), ' ') + "        <dir>";
  }
};

const std::string kDriveC = "\xFF[ C: ]";
const std::string kDriveD = "\xFF[ D: ]";

TEST_F(DirectoryListTest, EverythingWithAnExtension) {
  ui::ListDirectory(tk, test.machine.files, "DAT", ListingMode::kEverything);
  // Drives first as found, then the directory in the order of the search.
  EXPECT_EQ(Entries(), (std::vector<std::string>{kDriveC, kDriveD, File("B", "1234", "03-14-95"), Dir("SUB")}));
  EXPECT_EQ(tk.list.Entry(3), "B                1234    03-14-95");
}

TEST_F(DirectoryListTest, FilesOnlyWithoutAnExtensionKeepTheirExtension) {
  ui::ListDirectory(tk, test.machine.files, "", ListingMode::kFiles);
  EXPECT_EQ(Entries(), (std::vector<std::string>{File("B.DAT", "1234", "03-14-95"), File("NOTES.TXT", "7", "11-05-03")}));
}

TEST_F(DirectoryListTest, DrivesAndDirectoriesOnlyBelowTheRoot) {
  ASSERT_TRUE(test.machine.files.ChangeDirectory("C:\\SUB").Ok());
  ui::ListDirectory(tk, test.machine.files, "DAT", ListingMode::kDrivesAndDirectories);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kDriveC, kDriveD, Dir("..")}));  // "." is not listed
  text::ClearList(tk.list);
  ui::ListDirectory(tk, test.machine.files, "DAT", ListingMode::kEverything);
  EXPECT_EQ(Entries().back(), File("C", "0", "02-29-24"));
}

TEST_F(DirectoryListTest, ExtensionComparisonCountsCase) {
  ui::ListDirectory(tk, test.machine.files, "dat", ListingMode::kFiles);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(DirectoryListTest, ListingAppendsAndStopsWhenTheHeapIsNearlyFull) {
  text::AddToList(tk.list, test.machine.heap, "kept");
  ui::ListDirectory(tk, test.machine.files, "", ListingMode::kFiles);
  EXPECT_EQ(tk.list.Count(), 3);
  EXPECT_EQ(tk.list.Entry(1), "kept");

  text::ClearList(tk.list);
  test.machine.heap = platform::HeapBudget(2000);
  ui::ListDirectory(tk, test.machine.files, "", ListingMode::kEverything);
  EXPECT_EQ(tk.list.Count(), 0);
}

TEST_F(DirectoryListTest, DrivesExistWhenMapped) {
  EXPECT_TRUE(ui::DriveExists(test.machine.files, 'C'));
  EXPECT_TRUE(ui::DriveExists(test.machine.files, 'd'));
  EXPECT_FALSE(ui::DriveExists(test.machine.files, 'E'));
  EXPECT_FALSE(ui::DriveExists(test.machine.files, 'A'));
}

TEST_F(DirectoryListTest, ShowCurrentDirectory) {
  ui::ShowCurrentDirectory(tk, "C:\\SUB");
  EXPECT_EQ(Char(8, 1), '\xC9');
  EXPECT_EQ(Char(72, 3), '\xBC');
  EXPECT_EQ(Text(1, 23, 56), " Current Data Drive and Directory ");
  EXPECT_EQ(Text(2, 10, 15), "C:\\SUB");
  EXPECT_EQ(Attrs(2, 10, 15), "DDDDDD");
}

}  // namespace

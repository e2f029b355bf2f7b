#include "ui/quietFiles.h"

#include <gtest/gtest.h>

#include "dosTree.h"
#include "toolkitFixture.h"

namespace {

using testing_support::DosTree;
using testing_support::ToolkitTest;

TEST_F(ToolkitTest, FileExistsMatchesAnythingByName) {
  DosTree tree;
  DosTree::Directory(tree.c / "SUB");
  DosTree::File(tree.c / "REPORT.PRN", 3, 2020, 1, 1);
  DosTree::File(tree.c / ".secret", 3, 2020, 1, 1);
  test.machine.files = tree.FileSystem();
  struct Case {
    const char* name;
    bool exists;
  };
  for (const Case& c : {Case{"REPORT.PRN", true}, Case{"report.prn", true}, Case{"C:\\REPORT.PRN", true},
                        Case{"*.PRN", true}, Case{"REPORT.?RN", true}, Case{"SUB", true}, Case{"*.TXT", false},
                        Case{"MISSING", false}, Case{"E:\\REPORT.PRN", false}, Case{"NOPE\\REPORT.PRN", false}})
    EXPECT_EQ(ui::FileExists(test.machine.files, c.name), c.exists) << c.name;
}

TEST_F(ToolkitTest, CloseQuietlyClosesAndForgets) {
  DosTree tree;
  test.machine.files = tree.FileSystem();
  auto created = test.machine.files.Create("C:\\OUT.TXT");
  ASSERT_TRUE(created.Ok());
  platform::DosFile file = std::move(created.Value());
  ASSERT_TRUE(file.Write("abc").Ok());
  ui::CloseQuietly(file);
  EXPECT_FALSE(file.IsOpen());
  ui::CloseQuietly(file);  // closing a closed file is no error either
  EXPECT_TRUE(ui::FileExists(test.machine.files, "OUT.TXT"));
}

}  // namespace

#include "ui/chooseFile.h"

#include <gtest/gtest.h>

#include <string>

#include "dosTree.h"
#include "platform/dosAlias.h"
#include "support/stepInput.h"
#include "toolkitFixture.h"
#include "ui/keyCodes.h"

namespace {

using testing_support::DosTree;
using testing_support::ToolkitTest;
namespace key = ui::key;

// The script sends these scan codes, but key sets and handlers see an extended key as 128 more: F5
// goes in as 63 and arrives as 191.
constexpr uint8_t kScanF3 = 61, kScanF5 = 63, kScanDown = 80, kScanEnd = 79;

struct ChooseFileTest : ToolkitTest {
  DosTree tree;
  bool cancelled = false;
  text::Text fileName;
  text::Text directory = "C:\\";
  ui::ChooseFileRequest request;

  void SetUp() override {
    ToolkitTest::SetUp();
    DosTree::Directory(tree.c / "SUB");
    DosTree::File(tree.c / "B.DAT", 12, 1995, 3, 14);
    DosTree::File(tree.c / "SUB/INNER.DAT", 5, 1996, 7, 1);
    DosTree::File(tree.c / "SUB/OTHER.TXT", 5, 1996, 7, 1);
    test.machine.files = tree.FileSystem();
    request.extension = "DAT";
    request.title = "DATA FILES";
    request.exitKeys = ui::KeySet{key::kF3, key::kEsc};
    request.legend = "F3-select file  Esc-cancel";
    request.prompt = "Choose the data file";
  }
  void Choose() { ui::ChooseFile(tk, test.machine.files, cancelled, fileName, directory, request); }
  // The entry text on a list row, without the blanks around it.
  std::string Row(int row) const {
    std::string t = Text(row, 2, 79);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
  }
};

TEST_F(ChooseFileTest, WalksIntoADirectoryAndChoosesAFile) {
  const std::string before = Screen();
  // Set beforehand so that the test can see the flag go off while the list is up and come back on
  // afterwards.
  tk.shiftDisplayOn = true;
  input
      ->Check([&] {
        // Sorted: directories first, files, then the drives, dim without markers.
        EXPECT_EQ(Row(4), "SUB                 <dir>");
        EXPECT_EQ(Row(5), "B                  12    03-14-95");
        EXPECT_EQ(Row(6), "[ C: ]");
        EXPECT_EQ(Row(7), "[ D: ]");
        EXPECT_EQ(Attrs(4, 3, 3), "A");
        EXPECT_EQ(Attrs(5, 4, 4), "B");
        EXPECT_EQ(Attrs(6, 4, 4), "D");
        EXPECT_EQ(Text(2, 10, 12), "C:\\");
        EXPECT_EQ(Text(24, 28, 53), "F3-select file  Esc-cancel");
        EXPECT_NE(Text(23).find("Choose the data file"), std::string::npos);
        EXPECT_FALSE(tk.shiftDisplayOn);
      })
      .Extended(kScanF3)  // into SUB
      .Check([&] {
        EXPECT_EQ(Text(2, 10, 15), "C:\\SUB");
        EXPECT_EQ(Row(4), "..                  <dir>");
        EXPECT_EQ(Row(5), "INNER               5    07-01-96");
        EXPECT_EQ(directory, "C:\\SUB");
      })
      .Extended(kScanDown)
      .Extended(kScanF3);
  Choose();
  EXPECT_FALSE(cancelled);
  // The request names an extension, so the chosen name comes back without it.
  EXPECT_EQ(fileName, "INNER");
  EXPECT_EQ(directory, "C:\\SUB");
  EXPECT_EQ(test.machine.files.CurrentDirectory().Value(), "C:\\SUB");  // the process stays there
  EXPECT_EQ(Screen(), before);
  EXPECT_TRUE(tk.shiftDisplayOn);
  EXPECT_EQ(tk.list.Count(), 0);
}

TEST_F(ChooseFileTest, WithoutAnExtensionTheNameKeepsItsOwn) {
  request.extension = "";
  directory = "C:\\SUB";
  // The bar starts on the first entry, so two Downs reach the third.
  input->Extended(kScanDown).Extended(kScanDown).Extended(kScanF3);  // .., INNER.DAT, OTHER.TXT
  Choose();
  EXPECT_EQ(fileName, "OTHER.TXT");
}

TEST_F(ChooseFileTest, EscLeavesInTheLastDirectoryEntered) {
  // The bar starts on SUB, so F3 enters it and Esc then cancels from there. The entered directory
  // is kept, so a caller that wants the old one back has to save it.
  input->Extended(kScanF3).Key(27);
  Choose();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(directory, "C:\\SUB");
  EXPECT_EQ(test.machine.files.CurrentDirectory().Value(), "C:\\SUB");
}

TEST_F(ChooseFileTest, DirectoriesOnlyEndsOnTheDirectoryItself) {
  // In this mode no files are listed and the first entry is the current directory itself. F3 on
  // SUB only enters it; the second F3, on the entry that now reads C:\SUB, accepts it and ends the
  // call.
  request.mode = ui::ListingMode::kDrivesAndDirectories;
  input
      ->Check([&] {
        EXPECT_EQ(Row(4), "C:\\");  // the accepting entry, dim
        EXPECT_EQ(Attrs(5, 4, 4), "D");
        EXPECT_EQ(Row(5), "SUB                 <dir>");
        EXPECT_EQ(Row(6), "[ C: ]");
      })
      .Extended(kScanDown)
      .Extended(kScanF3)
      .Check([&] { EXPECT_EQ(Row(4), "C:\\SUB"); })
      .Extended(kScanF3);
  Choose();
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(directory, "C:\\SUB");
}

TEST_F(ChooseFileTest, ADriveEntryGoesToThatDrive) {
  DosTree::File(tree.d / "ON-D.DAT", 1, 2001, 1, 1);
  input->Extended(kScanEnd)  // [ D: ]
      .Extended(kScanF3)
      .Check([&] {
        EXPECT_EQ(Text(2, 10, 12), "D:\\");
        EXPECT_EQ(Row(4), "ON-D                1    01-01-01");
      })
      .Key(27);
  Choose();
  EXPECT_EQ(directory, "D:\\");
}

TEST_F(ChooseFileTest, AClickOnAFileChoosesIt) {
  WithMouse();
  input->Click(20, 5).Idle();  // B
  Choose();
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(fileName, "B");
}

TEST_F(ChooseFileTest, HandlerKeysAndShowingTheListAgain) {
  // The list must accept F5 as an exit key before the handler can be called for it.
  request.exitKeys.Add(191);  // F5
  int calls = 0;
  // The handler gets the key by reference, and what it leaves there decides what follows. The
  // first call sets kShowListAgain, so the old entries return and the new A.DAT stays hidden. The
  // second leaves 191, and the directory is searched again. Both times the bar is back on the
  // first entry, hence the second Down.
  request.handler = [&](ui::KeyCode& k, int entry) {
    ++calls;
    EXPECT_EQ(k, 191);
    EXPECT_EQ(tk.list.Entry(entry).substr(0, 2), "B ");  // the entry under the bar
    if (calls == 1) {
      DosTree::File(tree.c / "A.DAT", 1, 2001, 1, 1);
      k = ui::kShowListAgain;
    }
  };
  input->Extended(kScanDown)
      .Extended(kScanF5)
      .Check([&] { EXPECT_EQ(Row(5), "B                  12    03-14-95"); })  // not searched again
      .Extended(kScanDown)
      .Extended(kScanF5)
      .Check([&] { EXPECT_EQ(Row(5), "A                   1    01-01-01"); })  // searched again
      .Key(27);
  Choose();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(cancelled);
}

// The root memory keeps 64 characters of a directory: a deeper one is
// refused in words, never entered and cut later.
TEST_F(ChooseFileTest, ADirectoryPathOverSixtyFourCharactersIsNotEntered) {
  // Both paths grow together, but only the host one gets the last directory. The DOS path is 2 + 6
  // * 9 = 56 characters, within the limit; entering GGGGGGGG would add 9 and make 65.
  std::string host = tree.c.Path(), dos = "C:";
  for (const char* name : {"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF", "GGGGGGGG"}) {
    host += std::string("/") + name;
    DosTree::Directory(host);
    if (name[0] != 'G') dos += std::string("\\") + name;
  }
  ASSERT_EQ(dos.size(), 56u);  // and 65 with GGGGGGGG
  directory = dos;
  input->Check([&] { EXPECT_EQ(Row(5), "GGGGGGGG            <dir>"); })
      .Extended(kScanDown)
      .Extended(kScanF3)
      .Check([&] {
        // The refusal waits on the message line for its own Esc, so the script needs a second Esc
        // to leave the list.
        EXPECT_NE(Text(23).find("map a drive to it in QEL_DRIVES.  PRESS <Esc>"), std::string::npos) << Text(23);
        EXPECT_EQ(test.machine.files.CurrentDirectory().Value(), dos);
      })
      .Key(27)  // the message
      .Check([&] { EXPECT_EQ(Row(5), "GGGGGGGG            <dir>"); })
      .Key(27);
  Choose();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(directory, dos);
  EXPECT_EQ(test.machine.files.CurrentDirectory().Value(), dos);
}

TEST_F(ChooseFileTest, NoMemoryForTheScreenCopyCancels) {
  // Too little for the copy of the screen, so the call cancels without drawing or waiting for a
  // key; no input is queued.
  test.machine.heap = platform::HeapBudget(1000);
  const std::string before = Screen();
  Choose();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(Screen(), before);
}

}  // namespace

// Host names that are not DOS names: the chooser shows their aliases, a
// chosen alias opens the host file it stands for, in a directory reached
// through an alias too.
TEST(ChooseFileAliases, LongAndMixedCaseHostNamesShowAsDosNamesAndOpenTheRightFile) {
  testing_support::TestMachine test;
  DosTree tree;
  DosTree::Directory(tree.c / "Project Files");
  DosTree::File(tree.c / "Project Files/Heating Loads 2026.dat", 3, 2026, 1, 3);
  DosTree::File(tree.c / "Project Files/Mixed.Dat", 4, 2026, 1, 3);
  std::ofstream(tree.c / "Project Files/Heating Loads 2026.dat", std::ios::binary) << "LONG";
  std::ofstream(tree.c / "Project Files/Mixed.Dat", std::ios::binary) << "MIXED";
  test.machine.files = tree.FileSystem();
  // The names DOS shows for them, as the file services give them.
  const auto dirAlias = platform::DosNamesOf({"Project Files"}).front();
  std::vector<std::string> hostNames = {"Heating Loads 2026.dat", "Mixed.Dat"};
  const auto fileAliases = platform::DosNamesOf(hostNames);
  ASSERT_NE(dirAlias.find('~'), std::string::npos);
  ASSERT_NE(fileAliases[0].find('~'), std::string::npos);
  EXPECT_EQ(fileAliases[1], "MIXED.DAT");  // mixed case but 8.3: upper-cased
  EXPECT_EQ(fileAliases[0].substr(fileAliases[0].size() - 4), ".DAT");

  ui::Toolkit tk(test.machine);
  test.machine.video.SetMode(3);
  ui::InitToolkit(tk);
  auto input = std::make_unique<testing_support::StepInput>();
  std::string top, inside;
  auto rowText = [&](int row) {
    std::string t;
    for (int c = 2; c <= 79; ++c) t += static_cast<char>(test.machine.video.CharAt(c, row));
    return t;
  };
  input->Check([&] { top = rowText(4); })
      .Extended(kScanF3)  // into the aliased directory
      .Check([&] { inside = rowText(5) + "|" + rowText(6); })
      .Extended(kScanDown)
      .Extended(kScanF3);
  test.machine.input = std::move(input);

  bool cancelled = false;
  text::Text fileName;
  text::Text directory = "C:\\";
  ui::ChooseFileRequest request;
  request.extension = "DAT";
  request.title = "DATA FILES";
  request.exitKeys = ui::KeySet{key::kF3, key::kEsc};
  ui::ChooseFile(tk, test.machine.files, cancelled, fileName, directory, request);

  EXPECT_NE(top.find(dirAlias), std::string::npos) << top;
  const std::string longName = fileAliases[0].substr(0, fileAliases[0].size() - 4);
  EXPECT_NE(inside.find(longName), std::string::npos) << inside;
  EXPECT_NE(inside.find("MIXED "), std::string::npos) << inside;
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(directory, "C:\\" + dirAlias);
  // Whichever of the two the bar ended on, its DOS name opens its own host file.
  auto file = test.machine.files.Open(directory.Str() + "\\" + fileName.Str() + ".DAT", platform::DosAccess::kRead);
  ASSERT_TRUE(file) << fileName.Str();
  std::array<uint8_t, 8> bytes{};
  const auto n = file->Read(bytes);
  ASSERT_TRUE(n);
  const std::string content(bytes.begin(), bytes.begin() + static_cast<long>(n.Value()));
  EXPECT_EQ(content, fileName == "MIXED" ? "MIXED" : "LONG") << fileName.Str();
}

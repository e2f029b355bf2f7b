// The options menu: the flags it switches and shows, the default data
// directory it chooses, and the options file written when it ends.
#include "optionsMenu/optionsMenu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/faultyHostFiles.h"
#include "text/textRoutines.h"
#include "ui/dosTree.h"
#include "ui/keyCodes.h"
#include "ui/toolkitFixture.h"

namespace options {
namespace {

namespace k = ui::key;

struct OptionsMenuTest : testing_support::ToolkitTest {
  testing_support::DosTree tree;
  const OptionsEnvironment environment{"C:\\QEL", std::nullopt};
  ProgramOptions options;
  text::CountedString<64> dataDirectory{"C:\\"};
  uint8_t copyDefaultData = 1;
  int programDirectoryEntered = 0;

  void SetUp() override {
    ToolkitTest::SetUp();
    testing_support::DosTree::Directory(tree.c / "QEL");
    testing_support::DosTree::Directory(tree.c / "JOBS");
    test.machine.files = tree.FileSystem();
    ASSERT_TRUE(test.machine.files.ChangeDirectory("C:\\QEL"));
  }
  bool Change() {
    return ChangeOptions(tk, test.machine.files, environment, options,
                         {dataDirectory, copyDefaultData, [this] {
                            ++programDirectoryEntered;
                            (void)test.machine.files.ChangeDirectory("C:\\QEL");
                          }});
  }
  std::string OptionsFile() const {
    std::ifstream in(tree.c / "QEL/ZERUDARO.DEF", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The answers at column 5 of rows 8 to 14.
  std::string Answers() const {
    std::string all;
    for (int row = 8; row <= 14; ++row) all += Text(row, 5, 9) + "|";
    return all;
  }
  void F(int n) { input->Extended(static_cast<uint8_t>(58 + n)); }
};

TEST_F(OptionsMenuTest, FunctionKeysSwitchTheirFlagsAndTheFileIsWrittenOnceAtTheEnd) {
  options.shortInput = 7;  // any value but 0 is on
  std::vector<std::string> rows;
  std::string answersBefore, answersAfter;
  bool fileDuringMenu = true;
  input->Check([&] {
    for (int row : {6, 8, 14, 16, 23, 25}) rows.push_back(text::TrimRight(Text(row), ' ').Str());
    answersBefore = Answers();
  });
  for (int n : {1, 2, 3, 4, 5, 5, 6, 7}) F(n);
  input->Key('X').Key(k::kEnter).Check([&] {
    answersAfter = Answers();
    fileDuringMenu = std::ifstream(tree.c / "QEL/ZERUDARO.DEF").good();
  });
  input->Key(k::kEsc);
  const std::string before = Screen();
  EXPECT_TRUE(Change());

  ASSERT_EQ(rows.size(), 6u);
  EXPECT_NE(rows[0].find(" CHANGE PROGRAM OPTIONS "), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find(" no   F1-automatically display field help"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find(" no   F7-use postscript printer"), std::string::npos) << rows[2];
  EXPECT_NE(rows[3].find("F8-set default data drive and directory"), std::string::npos) << rows[3];
  EXPECT_NE(rows[4].find("PRESS DESIRED KEY TO CHANGE OPTION"), std::string::npos) << rows[4];
  EXPECT_TRUE(rows[5].ends_with("Esc")) << rows[5];
  EXPECT_EQ(answersBefore, " no  | no  | no  | yes | no  | yes | no  |");
  EXPECT_EQ(answersAfter, " yes | yes | yes | no  | no  | no  | yes |") << "F5 twice is as it was";
  EXPECT_EQ(test.speaker->tones.size(), 2u) << "X and Enter are refused";
  EXPECT_FALSE(fileDuringMenu);

  EXPECT_EQ(options.autoFieldHelp, 1);
  EXPECT_EQ(options.autoAddPages, 1);
  EXPECT_EQ(options.copyPreviousData, 1);
  EXPECT_EQ(options.startInMetric, 0);
  EXPECT_EQ(options.shortInput, 0);
  EXPECT_EQ(options.postScriptPrinter, 1);
  EXPECT_EQ(copyDefaultData, 0) << "F4 is the description's";
  EXPECT_EQ(programDirectoryEntered, 1);
  const auto record = EncodeOptions(options);
  EXPECT_EQ(OptionsFile(), std::string(record.begin(), record.end()));
  EXPECT_EQ(options.optionsFileName, std::string_view("C:\\QEL\\ZERUDARO.DEF"));
  EXPECT_EQ(Screen(), before);
}

TEST_F(OptionsMenuTest, TheDirectoryTheChooserLastEnteredCountsAlsoAfterEsc) {
  std::string shown;
  F(8);
  input->Extended(80).Extended(61)  // Down F3: into JOBS
      .Key(k::kEsc)
      .Check([&] { shown = Text(2, 2, 79); })
      .Key(k::kEsc);
  EXPECT_TRUE(Change());
  EXPECT_EQ(dataDirectory, std::string_view("C:\\JOBS"));
  EXPECT_EQ(options.defaultDataDirectory, std::string_view("C:\\JOBS"));
  EXPECT_NE(shown.find("C:\\JOBS"), std::string::npos) << shown;
  EXPECT_EQ(DecodeOptions([&] {
              OptionsRecord r{};
              const std::string bytes = OptionsFile();
              std::copy(bytes.begin(), bytes.end(), r.begin());
              return r;
            }())
                .defaultDataDirectory,
            std::string_view("C:\\JOBS"));
  EXPECT_EQ(test.machine.files.CurrentDirectory().Value(), "C:\\QEL") << "back in the program's directory";
}

TEST_F(OptionsMenuTest, AFileThatCannotBeWrittenKeepsTheOptionsAndSaysSo) {
  auto faulty = std::make_unique<platform::FaultyHostFiles>(platform::NativeHostFiles());
  faulty->FailAt(platform::HostOperation::kWrite, 1);
  platform::DriveMap map;
  map.roots['C' - 'A'] = std::filesystem::canonical(tree.c.Path()).string();
  test.machine.files = platform::DosFileSystem(map, std::move(faulty));
  ASSERT_TRUE(test.machine.files.ChangeDirectory("C:\\QEL"));
  F(1);
  input->Key(k::kEsc);
  EXPECT_FALSE(Change());
  EXPECT_EQ(options.autoFieldHelp, 1) << "the change holds for this run";
  EXPECT_FALSE(std::ifstream(tree.c / "QEL/ZERUDARO.DEF").good());
  EXPECT_FALSE(std::ifstream(tree.c / "QEL/ZERUDARO.$$$").good()) << "no half-written file";
}

}  // namespace
}  // namespace options

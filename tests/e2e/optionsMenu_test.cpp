// The options menu through the root program on the main sample: from the
// start menu and from the editor it writes the options file, and the next
// start reads the options back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// The answers of F1 to F7 as the menu shows them, rows 8 to 14.
std::string Answers(const HeadlessResult& r) {
  std::string all;
  for (int row = 8; row <= 14; ++row) all += r.Text(5, row, 5) + "|";
  return all;
}

TEST(OptionsMenuTest, FromTheStartMenuTheOptionsAreWrittenAndReadAtTheNextStart) {
  SampleFolder folder;
  const auto first = folder.Run({"LOADS"}, "F6 F1 F5 Esc");
  EXPECT_NE(first.Row(13).find(" OPTIONS "), std::string::npos) << "back in the start menu\n" << first.Screen();
  const std::string file = folder.ReadFile("ZERUDARO.DEF");
  ASSERT_EQ(file.size(), 152u);
  EXPECT_EQ(file[0], 1) << "field help";
  EXPECT_EQ(file[2], 1) << "start in metric";

  const auto second = folder.Run({"LOADS"}, "F6");
  EXPECT_NE(second.Row(6).find(" CHANGE PROGRAM OPTIONS "), std::string::npos) << second.Screen();
  EXPECT_EQ(Answers(second), " yes | no  | no  | yes | yes | no  | no  |") << second.Screen();
  // Metric from the start: the editor opens in the second unit system.
  const auto editing = folder.Run({"LOADS"}, "F10");
  EXPECT_EQ(editing.Text(1, 1, 9), "SI Metric") << editing.Screen();
}

TEST(OptionsMenuTest, FromTheEditorTheOptionsAreWrittenAndTheScreenShownAgain) {
  SampleFolder folder;
  const auto r = folder.Run({"LOADS"}, "F10 Alt-F2 \"JOB\" Alt-O F6 F7 Esc");
  EXPECT_NE(r.Row(1).find("Screen:   1 of    8"), std::string::npos) << r.Screen();
  const std::string file = folder.ReadFile("ZERUDARO.DEF");
  ASSERT_EQ(file.size(), 152u);
  EXPECT_EQ(file[69], 1) << "short input";
  EXPECT_EQ(file[151], 1) << "postscript printer";

  const auto next = folder.Run({"LOADS"}, "F6");
  EXPECT_EQ(Answers(next), " no  | no  | no  | yes | no  | yes | yes |") << next.Screen();
}

TEST(OptionsMenuTest, AnOptionsFileThatCannotBeWrittenIsSaidOnceAndTheOptionsHold) {
  SampleFolder folder;
  // A directory where the file should be: it can be neither replaced nor
  // written over.
  std::filesystem::create_directory(folder.Path() + "/ZERUDARO.DEF");
  const std::string message = "OPTIONS FILE COULD NOT BE WRITTEN.";

  const auto start = folder.Run({"LOADS"}, "F6 F2 Esc");
  EXPECT_NE(start.Row(23).find(message), std::string::npos) << start.Screen();
  EXPECT_NE(start.Row(13).find(" OPTIONS "), std::string::npos) << start.Screen();

  const std::string edit = "F10 Alt-F2 \"JOB\" Alt-O F2 Esc";
  const auto said = folder.Run({"LOADS"}, edit);
  EXPECT_NE(said.Row(23).find(message), std::string::npos) << said.Screen();
  const auto once = folder.Run({"LOADS"}, edit + " Down");
  EXPECT_EQ(once.Row(23).find(message), std::string::npos) << once.Screen();
  // Automatic adding is on for this run: PgDn on the last wall adds one
  // without a question.
  const auto held = folder.Run({"LOADS"}, edit + " F8 F8 F8 PgDn");
  EXPECT_NE(held.Row(3).find("Wall  :   2 of    2"), std::string::npos) << held.Screen();
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/ZERUDARO.DEF"));
  EXPECT_FALSE(folder.Exists("ZERUDARO.$$$"));
}

}  // namespace
}  // namespace e2e

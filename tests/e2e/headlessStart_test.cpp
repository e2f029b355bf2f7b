// Start-up end to end: the program list, a missing description, the start
// menu and its keys.
#include <gtest/gtest.h>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// Runs the program headless on a sample folder with a script of keys, then compares the screen it
// ended on, its exit code, its tones and the folder's files. An empty script, or one whose keys
// don't end the program, gives kScriptEnded with the waiting screen; exit code 0 means that the
// program left by itself. GoogleTest builds a new fixture for each test, so tests don't see each
// other's files. Runs within one test share the folder, and a later one finds what an earlier one
// wrote.
class HeadlessStartTest : public ::testing::Test {
 protected:
  HeadlessResult Run(std::vector<std::string> arguments, std::string keys) {
    return folder_.Run(std::move(arguments), std::move(keys));
  }
  // The files of the folder but the options file, which the first start
  // writes in any case.
  std::vector<std::string> FilesBesidesOptions() const {
    // Erasing by value does nothing when the name is absent, so a list taken before the first
    // start compares equal to one taken after it.
    auto names = folder_.Files();
    std::erase(names, "ZERUDARO.DEF");
    return names;
  }
  SampleFolder folder_;
};

TEST_F(HeadlessStartTest, WithoutAProgramTheDescriptionsAreListedByNameAndTitle) {
  const auto r = Run({}, "");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_NE(r.Row(1).find(" Available Q.E.L. Programs "), std::string::npos) << r.Screen();
  const std::vector<std::string> entries = {
      "DUCTSIZE DUCT SIZING BY EQUAL FRICTION",  "LOADS    BUILDING HEATING AND COOLING LOADS",
      "OCCPROF  HOURLY OCCUPANCY PROFILES",      "PIPELOSS HEAT LOSS OF INSULATED PIPES",
      "RATES    TIME-OF-DAY UTILITY RATES",      "SETBACK  THERMOSTAT SETBACK SCHEDULES",
      "TANKOPS  THERMAL STORAGE TANK OPERATION"};
  // Entry i stands on row 2 + i: the first on row 2, the seventh on row 8. That is why row 9 must
  // be blank below. Only the entry's own length is read, so what follows it on the row doesn't
  // matter.
  for (size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(r.Text(4, 2 + static_cast<int>(i), static_cast<int>(entries[i].size())), entries[i]) << r.Screen();
  EXPECT_EQ(r.Text(4, 9, 10), std::string(10, ' '));  // nothing more
  EXPECT_NE(r.Row(23).find("SELECT PROGRAM TO RUN"), std::string::npos) << r.Screen();
}

TEST_F(HeadlessStartTest, TheProgramChosenInTheListStartsAndEscInTheListRunsNothing) {
  // The bar starts on DUCTSIZE, so one Down reaches LOADS, the second entry.
  const auto chosen = Run({}, "Down F3");
  ASSERT_EQ(chosen.exitCode, kScriptEnded) << chosen.console;
  EXPECT_EQ(chosen.Row(22), std::string(17, ' ') + "Name the data file, then describe the project.") << chosen.Screen();  // LOADS' first screen
  EXPECT_NE(chosen.Row(13).find(" OPTIONS "), std::string::npos) << chosen.Screen();

  // Taken after a run that did start a program, so the comparison shows only what leaving the list
  // with Esc adds or removes.
  const auto before = FilesBesidesOptions();
  const auto left = Run({}, "Esc");
  EXPECT_EQ(left.exitCode, 0) << left.console;
  EXPECT_NE(left.Row(1).find("Available Q.E.L. Programs"), std::string::npos) << left.Screen();
  EXPECT_EQ(FilesBesidesOptions(), before);
}

TEST_F(HeadlessStartTest, AMissingDescriptionIsNamedAndTheProgramEndsAfterAKey) {
  // Enter answers the wait for a key. The name is typed in small letters and shown in capitals.
  const auto r = Run({"nosuch"}, "Enter");
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_EQ(r.Row(1), "NOSUCH") << r.Screen();
  EXPECT_EQ(r.Row(2), "Program selected not found.");
  EXPECT_EQ(r.Row(3), "Program aborted.");
  EXPECT_EQ(r.Row(4), "");
  EXPECT_EQ(r.Row(5), "Strike any key to continue...");
}

TEST_F(HeadlessStartTest, TheStartMenuShowsVersionDescriptionAndOptions) {
  const auto r = Run({"LOADS"}, "");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_EQ(r.Text(72, 1, 5), "v2.1 ");  // the calculation program's version
  EXPECT_TRUE(r.SpanHas(72, 1, 4, kDim));
  // The first screen's texts: its note below the options box.
  EXPECT_EQ(r.Row(22), std::string(17, ' ') + "Name the data file, then describe the project.") << r.Screen();
  // The 17 blanks put the note at column 18, and its 46 characters are the whole span in reverse.
  EXPECT_TRUE(r.SpanHas(18, 22, 46, kReverse));
  EXPECT_NE(r.Row(4).find(" PROGRAM DESCRIPTION "), std::string::npos) << r.Screen();
  EXPECT_EQ(r.Text(3, 5, 35), "LOADS computes the peak heating and");
  EXPECT_NE(r.Row(13).find(" OPTIONS "), std::string::npos) << r.Screen();
  EXPECT_EQ(r.Text(18, 15, 26), "F3 - load an existing file");
  EXPECT_EQ(r.Text(18, 16, 31), "F5 - correct unreadable display");
  EXPECT_EQ(r.Text(18, 17, 24), "F6 - set program options");
  // The three-letter key names start one column further left than F3, F5 and F6, which keeps the
  // dashes in line at column 21.
  EXPECT_EQ(r.Text(17, 18, 22), "F10 - start a new file");
  EXPECT_EQ(r.Text(17, 19, 18), "Esc - exit program");
  // The F5 entry keeps fixed colours whatever the scheme.
  EXPECT_TRUE(r.SpanHas(18, 16, 2, 0x0F));
  // The key name takes columns 18 and 19; the other 28 characters of the entry start at the dash
  // in column 21.
  EXPECT_TRUE(r.SpanHas(21, 16, 28, 0x07));
  EXPECT_TRUE(r.SpanHas(18, 15, 2, kBright));
  EXPECT_EQ(r.Row(23), std::string(26, ' ') + "PRESS KEY FOR DESIRED OPTION");
  EXPECT_EQ(r.Text(78, 25, 3), "Esc");
}

TEST_F(HeadlessStartTest, F5TwiceRestoresTheSchemeAndOtherKeysOnlySoundTheTone) {
  // The three runs share the folder. If the scheme set by the single F5 were kept for the next
  // start, the run with two would end on the wrong scheme and differ from the plain one.
  const auto plain = Run({"LOADS"}, "");
  const auto once = Run({"LOADS"}, "F5");
  const auto twice = Run({"LOADS"}, "F5 F5");
  ASSERT_EQ(twice.exitCode, kScriptEnded) << twice.console;
  // The monochrome scheme in the black and white mode, then colour again.
  EXPECT_EQ(once.screen.mode, 2);
  EXPECT_TRUE(once.SpanHas(72, 1, 4, 0x07));
  EXPECT_TRUE(once.SpanHas(18, 22, 46, 0x70));
  EXPECT_TRUE(once.SpanHas(18, 16, 2, 0x0F));  // the fixed colours stay
  EXPECT_EQ(twice.screen, plain.screen);
  EXPECT_TRUE(twice.tones.empty());

  const auto refused = Run({"LOADS"}, "Enter A F1 F8");
  EXPECT_EQ(refused.screen, plain.screen);
  const platform::ToneRecord refusal{440, 10};
  // One tone for each of the four refused keys, and no other.
  EXPECT_EQ(refused.tones, std::vector<platform::ToneRecord>(4, refusal));
}

TEST_F(HeadlessStartTest, EscInTheStartMenuLeavesWithoutEditingOrSaving) {
  const auto before = FilesBesidesOptions();
  const auto r = Run({"LOADS"}, "Esc");
  EXPECT_EQ(r.exitCode, 0) << r.console;
  EXPECT_NE(r.Row(13).find(" OPTIONS "), std::string::npos) << r.Screen();
  EXPECT_EQ(FilesBesidesOptions(), before);
}

TEST_F(HeadlessStartTest, ADataFileThatExistsSkipsTheStartMenu) {
  // No F10 is needed here: the name given in small letters finds LOADS1.LDS, and the field shows
  // it with its drive and without the extension.
  const auto r = Run({"loads", "loads1"}, "");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_EQ(r.Text(62, 1, 19), "Screen:   1 of    8") << r.Screen();
  EXPECT_EQ(r.Text(30, 7, 9), "C:\\LOADS1");
}

}  // namespace
}  // namespace e2e

// Field validation as the user meets it: the message on row 23, and whether
// the cursor stays in the field or the key takes it on.
#include <gtest/gtest.h>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

struct ValidationCase {
  const char* program;
  const char* keys;        // after the start menu's F10
  const char* message;     // expected within row 23
  int labelColumn, row, labelLength;  // the label that is bright afterwards
};

class HeadlessValidationTest : public ::testing::TestWithParam<ValidationCase> {};

// LOADS' building screen: Building type has choices; Floor area limits 100 to
// 1000000 with warning limits 500 to 500000 (46.5 to 46450 in SI Metric).
// LOADS checks the warning limits while typing; PIPELOSS has none, so its
// hard limits are checked: Ambient temperature -40 to 120.
constexpr const char* kBuilding = "Alt-F2 \"JOB\" F8 ";

const ValidationCase kCases[] = {
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Alt-F2 \"XYZ\" Enter", "INVALID INPUT.  PRESS 'F3' FOR CHOICES.", 18, 7, 13},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Alt-F2 \"OFF\" Enter", "INVALID INPUT.  PRESS 'F3' FOR CHOICES.", 18, 7, 13},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Alt-F2 \"school\" Enter", "ENTER Floor area.", 21, 9, 10},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 \"50\" Enter",
     "WARNING LOW LIMIT OF 500 EXCEEDED.  PRESS <Tab> TO IGNORE.", 21, 9, 10},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 \"600000\" Enter",
     "WARNING HIGH LIMIT OF 500000 EXCEEDED.  PRESS <Tab> TO IGNORE.", 21, 9, 10},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 \"12A\" Enter",
     "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 100 TO 1000000", 21, 9, 10},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 Enter", "Floor area IS REQUIRED.  ENTER : 100 TO 1000000", 21, 9,
     10},
    // In SI Metric the warning limits are the metric ones; the hint of an
    // invalid number still quotes the English limits.
    {"LOADS", "Alt-F2 \"JOB\" F8 Alt-M Down Down Alt-F2 \"10\" Enter",
     "WARNING LOW LIMIT OF 46.5 EXCEEDED.  PRESS <Tab> TO IGNORE.", 21, 9, 10},
    {"LOADS", "Alt-F2 \"JOB\" F8 Alt-M Down Down Alt-F2 \"1X\" Enter",
     "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 100 TO 1000000", 21, 9, 10},
    // Tab ignores the warning and takes the value on to the next field.
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 \"50\" Tab", "ENTER Number of stories.  LIMITS ARE 1 TO 100", 14, 10,
     17},
    {"LOADS", "Alt-F2 \"JOB\" F8 Down Down Alt-F2 \"50\" Enter Tab", "ENTER Number of stories.", 14, 10, 17},
    {"PIPELOSS", "Down Down Alt-F2 \"-50\" Enter", "LOW LIMIT OF -40 EXCEEDED.", 2, 11, 25},
    {"PIPELOSS", "Down Down Alt-F2 \"120.5\" Enter", "HIGH LIMIT OF 120 EXCEEDED.", 2, 11, 25},
    {"PIPELOSS", "Down Down Alt-F2 \"120\" Up", "ENTER A TITLE FOR THE JOB", 12, 9, 9},  // a limit itself passes
    // Tab leaves the last field with the value kept; the cursor wraps round.
    {"PIPELOSS", "Down Down Alt-F2 \"-50\" Tab", "ENTER THE NAME OF THE INPUT DATA FILE", 12, 7, 15},
    // The file-name field: only Esc or F3 leave a refused name.
    {"LOADS", "Alt-F2 \"NEW.DAT\" Enter", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .LDS", 12, 7, 15},
    {"LOADS", "Alt-F2 \"NEW.DAT\" Tab", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .LDS", 12, 7, 15},
    {"LOADS", "Alt-F2 \"NEW.DAT\" PgDn", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .LDS", 12, 7, 15},
    {"LOADS", "Alt-F2 \"NEW.DAT\" F8", "DO NOT ENTER AN EXTENSION.  PROGRAM USES .LDS", 12, 7, 15},
    {"LOADS", "Alt-F2 \"NEW JOB\" Enter", "DO NOT ENTER SPACES IN A FILE NAME.", 12, 7, 15},
    {"LOADS", "Down", "FILE ALREADY EXISTS.  LOAD BY PRESSING F3", 12, 7, 15},
    {"LOADS", "Alt-F2 \"JOB\" Down", "ENTER A TITLE FOR THE PROJECT", 14, 9, 13},
};

TEST_P(HeadlessValidationTest, ShowsTheMessageAndKeepsOrMovesTheCursor) {
  const auto& c = GetParam();
  SampleFolder folder;
  const auto r = folder.Run({c.program}, std::string("F10 ") + c.keys);
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(23).find(c.message), std::string::npos) << "row 23: " << r.Row(23) << "\n" << r.Screen();
  EXPECT_TRUE(r.SpanHas(c.labelColumn, c.row, c.labelLength, kBright)) << r.Screen();
}

INSTANTIATE_TEST_SUITE_P(Fields, HeadlessValidationTest, ::testing::ValuesIn(kCases));

TEST(HeadlessValidationKeepTest, AValueLeftWithTabStaysOnTheScreenAndNoFileIsProbedForARefusedName) {
  SampleFolder folder;
  const auto kept = folder.Run({"LOADS"}, std::string("F10 ") + kBuilding +
                                                               "Down Down Alt-F2 \"50\" Tab F8 F7");
  EXPECT_EQ(kept.Text(62, 1, 19), "Screen:   2 of    8") << kept.Screen();
  EXPECT_EQ(kept.Text(34, 9, 10), "50        ");
  EXPECT_TRUE(kept.SpanHas(34, 9, 2, kBright));

  const auto before = folder.Files();
  const auto refused = folder.Run({"LOADS"}, "F10 Alt-F2 \"NEW.DAT\" Enter");
  EXPECT_EQ(refused.exitCode, kScriptEnded);
  EXPECT_EQ(folder.Files(), before);
  EXPECT_FALSE(folder.Exists("NEW.DAT.LDS"));
}

TEST(HeadlessValidationKeepTest, EscLeavesARefusedNameForTheExitQuestion) {
  SampleFolder folder;
  const auto r = folder.Run({"LOADS"}, "F10 Alt-F2 \"NEW.DAT\" Esc");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_NE(r.Screen().find("Exit the Program ?"), std::string::npos) << r.Screen();
}

}  // namespace
}  // namespace e2e

// The field's choices, the member list, the general help, the screen menu
// and the calculator as the user meets them on LOADS.
#include <gtest/gtest.h>

#include <string>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// A new file named JOB, then the building screen: Building type (choices)
// on row 7, Floor area (100 to 1000000, warnings 500 to 500000) on row 9.
constexpr const char* kBuilding = "F10 Alt-F2 \"JOB\" F8 ";
// The walls screen through the screen menu, the cursor on Construction
// (the member file WALLS.FIL), row 10.
constexpr const char* kConstruction = "F10 Alt-F2 \"JOB\" Alt-S Down Down Down F3 Tab Tab Tab ";

// The cells from the column, as long as the text expected there, hold it.
::testing::AssertionResult Shows(const HeadlessResult& r, int column, int row, const std::string& expected) {
  const std::string shown = r.Text(column, row, static_cast<int>(expected.size()));
  if (shown == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << " column " << column << ": \"" << shown << "\", not \""
                                       << expected << "\"";
}

struct HelpAndChoicesTest : ::testing::Test {
  SampleFolder folder;
  HeadlessResult Run(const std::string& keys) {
    auto r = folder.Run({"LOADS"}, keys);
    EXPECT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
    return r;
  }
};

TEST_F(HelpAndChoicesTest, ChoicesWithDescriptionsAndF3StoresTheCode) {
  const auto open = Run(std::string(kBuilding) + "Down F3");
  EXPECT_NE(open.Row(12).find("Valid Choices"), std::string::npos) << open.Screen();
  EXPECT_TRUE(Shows(open, 4, 13, "OFFICE    Offices, 10 hours a day, 5")) << open.Screen();
  EXPECT_TRUE(Shows(open, 4, 14, "RETAIL    Shops, "));
  EXPECT_NE(open.Row(23).find("DEFAULT VALUE FOR Building type : OFFICE"), std::string::npos);

  const auto chosen = Run(std::string(kBuilding) + "Down F3 Down F3 Tab");
  EXPECT_TRUE(Shows(chosen, 34, 7, "RETAIL  ")) << chosen.Screen();
  EXPECT_TRUE(chosen.SpanHas(34, 7, 6, kBright));
}

TEST_F(HelpAndChoicesTest, MemberListFromTheMemberFile) {
  const auto open = Run(std::string(kConstruction) + "F3");
  EXPECT_NE(open.Row(3).find("WALL CONSTRUCTIONS"), std::string::npos) << open.Screen();
  EXPECT_TRUE(Shows(open, 18, 4, "BRICK8   - 8 in solid brick, U 0.41 ")) << "sorted by name\n" << open.Screen();
  EXPECT_TRUE(Shows(open, 18, 6, "CMU8     - 8 in concrete "));
  EXPECT_NE(open.Row(23).find("MEMBERS IN WALLS.FIL"), std::string::npos);

  const auto chosen = Run(std::string(kConstruction) + "F3 Down Down F3 Tab");
  EXPECT_TRUE(Shows(chosen, 34, 10, "CMU8    ")) << chosen.Screen();
  EXPECT_TRUE(chosen.SpanHas(34, 10, 4, kBright));

  // Esc in the list keeps the value the new page was given.
  const auto left = Run(std::string(kConstruction) + "F3 Down Esc Tab");
  EXPECT_TRUE(Shows(left, 34, 10, "FRAME4  ")) << left.Screen();
  EXPECT_TRUE(left.SpanHas(34, 10, 6, kBright));
}

TEST_F(HelpAndChoicesTest, GeneralHelpAndEscRestoresTheScreen) {
  const auto open = Run(std::string(kBuilding) + "F2");
  EXPECT_NE(open.Row(1).find("GENERAL HELP AND LISTING OF KEY FUNCTIONS"), std::string::npos) << open.Screen();
  EXPECT_NE(open.Row(2).find("GENERAL HELP AND LISTING OF KEY FUNCTIONS"), std::string::npos);
  EXPECT_NE(open.Screen().find("\u2191 or Shift-Tab"), std::string::npos) << "the caret notation gives the arrow";

  const auto before = Run(std::string(kBuilding) + "Down");
  const auto after = Run(std::string(kBuilding) + "Down F2 PgDn Esc");
  EXPECT_EQ(after.dumpText, before.dumpText);
}

// An entry is drawn with a blank on either side, so a line of the help file
// that reaches the frame blanks it out, and the frame is not drawn again
// for the pages that follow: the last page shows every line that did.
TEST_F(HelpAndChoicesTest, GeneralHelpKeepsItsFrameOnEveryPage) {
  const auto last = Run(std::string(kBuilding) + "F2 PgDn PgDn PgDn PgDn");
  ASSERT_NE(last.Row(1).find("GENERAL HELP AND LISTING OF KEY FUNCTIONS"), std::string::npos) << last.Screen();
  for (int row = 2; row <= 22; ++row) {
    EXPECT_EQ(last.Text(80, row, 1), "\u2551") << "row " << row << "\n" << last.Screen();
  }
}

TEST_F(HelpAndChoicesTest, ScreenMenuMovesToTheChosenScreen) {
  const auto open = Run(std::string(kBuilding) + "Alt-S");
  EXPECT_NE(open.Row(1).find("SELECT SCREEN MENU"), std::string::npos) << open.Screen();
  EXPECT_TRUE(Shows(open, 17, 2, " 1. PROJE"));
  EXPECT_TRUE(Shows(open, 17, 9, " 8. REPORT OPTIONS"));
  EXPECT_NE(open.Row(23).find("MOVE TO DESIRED SCREEN AND PRESS F3"), std::string::npos);

  const auto moved = Run(std::string(kBuilding) + "Alt-S Down Down Down F3");
  EXPECT_TRUE(Shows(moved, 62, 1, "Screen:   4 of    8")) << moved.Screen();
  EXPECT_TRUE(moved.SpanHas(14, 6, 16, kBright)) << "the first field's label";

  const auto stayed = Run(std::string(kBuilding) + "Alt-S Down Esc");
  EXPECT_TRUE(Shows(stayed, 62, 1, "Screen:   2 of    8")) << stayed.Screen();
}

TEST_F(HelpAndChoicesTest, CalculatorResultIsCheckedLikeTypedText) {
  const auto low = Run(std::string(kBuilding) + "Down Down Alt-F2 = \"2+3*4\" Enter");
  EXPECT_TRUE(Shows(low, 34, 9, "14        ")) << low.Screen();
  EXPECT_NE(low.Row(23).find("WARNING LOW LIMIT OF 500 EXCEEDED"), std::string::npos) << low.Screen();

  const auto open = Run(std::string(kBuilding) + "Down Down Alt-F2 = \"10*\"");
  EXPECT_NE(open.Row(20).find("Calculator"), std::string::npos) << open.Screen();
  EXPECT_TRUE(Shows(open, 4, 22, "10*"));

  // Esc on the untouched entry gives the value back.
  const auto kept = Run(std::string(kBuilding) + "Down Down Alt-F2 \"3000\" Home = Esc Tab");
  EXPECT_TRUE(Shows(kept, 34, 9, "3000      ")) << kept.Screen();
  EXPECT_TRUE(kept.SpanHas(34, 9, 4, kBright));
}

}  // namespace
}  // namespace e2e

// The editing screen end to end on the sample LOADS: the first screen, the
// header counters, pages, alternatives, sections, moving past the last field,
// a field without width and short input.
#include <gtest/gtest.h>

#include <fstream>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// A new file from the start menu, named JOB (the default name LOADS1 is taken
// by the sample data file, so the name field would hold the cursor).
constexpr const char* kNewJob = "F10 Alt-F2 \"JOB\" ";

class HeadlessScreenTest : public ::testing::Test {
 protected:
  HeadlessResult Loads(const std::string& keys) {
    auto r = folder_.Run({"LOADS"}, kNewJob + keys);
    EXPECT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
    return r;
  }
  // The label of a field is bright while it is being edited.
  static bool Editing(const HeadlessResult& r, int labelColumn, int row, int labelLength) {
    return r.SpanHas(labelColumn, row, labelLength, kBright);
  }
  SampleFolder folder_;
};

TEST_F(HeadlessScreenTest, TheFirstScreenShowsCornerHeaderTextsFieldsAndLegend) {
  auto r = folder_.Run({"LOADS"}, "F10");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console;
  EXPECT_EQ(r.Text(1, 1, 10), "English   ");
  EXPECT_TRUE(r.SpanHas(1, 1, 10, kBright));
  EXPECT_EQ(r.Text(1, 2, 10), std::string(10, ' '));  // no Auto Print
  EXPECT_EQ(r.Text(62, 1, 19), "Screen:   1 of    8") << r.Screen();
  EXPECT_TRUE(r.SpanHas(62, 1, 18, kReverse));
  // One alternative and one page: blanks in the header.
  EXPECT_EQ(r.Text(62, 2, 19), std::string(19, ' '));
  EXPECT_TRUE(r.SpanHas(62, 2, 19, kReverse));
  EXPECT_TRUE(r.SpanHas(62, 3, 19, kReverse));
  EXPECT_EQ(r.Text(62, 4, 19), "  Sect: PROJECT    ");
  EXPECT_EQ(r.Row(5), std::string(36, ' ') + "PROJECT");
  EXPECT_TRUE(r.SpanHas(37, 5, 7, kReverse));

  // Labels end one column before the value; the field being edited is bright.
  EXPECT_EQ(r.Text(12, 7, 17), "Input data file :");
  EXPECT_TRUE(r.SpanHas(12, 7, 17, kBright));
  EXPECT_EQ(r.Text(30, 7, 9), "C:\\LOADS1");
  EXPECT_EQ(r.Text(14, 9, 38), "Project title : SAMPLE OFFICE BUILDING");
  EXPECT_TRUE(r.SpanHas(14, 9, 15, kDim));
  EXPECT_TRUE(r.SpanHas(30, 9, 22, kBright));  // the default, copied into the new page
  EXPECT_EQ(r.Text(19, 13, 10), "Engineer :");

  EXPECT_EQ(r.Row(23), "  ENTER THE NAME OF THE INPUT DATA FILE, WITHOUT EXTENSION.  F3 LOADS A FILE.");
  EXPECT_EQ(r.Row(24), "F1-field help F3-dir/load                F7-prev screen F9 -print      Ctrl  Alt");
  EXPECT_EQ(r.Row(25), "F2-key help   F4-save                    F8-next screen F10-save/run         Esc");
  EXPECT_TRUE(r.SpanHas(1, 24, 2, kBright));   // key names bright
  EXPECT_TRUE(r.SpanHas(3, 24, 11, kDim));     // descriptions dim
  EXPECT_TRUE(r.SpanHas(18, 24, 8, kDim));     // "dir/load"
  EXPECT_TRUE(r.SpanHas(45, 25, 11, kDim));    // "next screen", not blinking
}

TEST_F(HeadlessScreenTest, TheStatusCornerFollowsUnitsAndAutoPrint) {
  const auto on = Loads("Alt-M Alt-F9");
  EXPECT_EQ(on.Text(1, 1, 10), "SI Metric ") << on.Screen();
  EXPECT_EQ(on.Text(1, 2, 10), "Auto Print");
  EXPECT_TRUE(on.SpanHas(1, 2, 10, kBright));
  const auto off = Loads("Alt-M Alt-F9 Alt-M Alt-F9");
  EXPECT_EQ(off.Text(1, 1, 10), "English   ") << off.Screen();
  EXPECT_EQ(off.Text(1, 2, 10), std::string(10, ' '));
  // A description without metric values names no unit system.
  const auto rates = folder_.Run({"RATES"}, kNewJob + std::string("Alt-M"));
  EXPECT_EQ(rates.Text(1, 1, 10), std::string(10, ' ')) << rates.Screen();
}

TEST_F(HeadlessScreenTest, AnEmptiedFieldShowsItsDefaultDim) {
  // Location (field 3) emptied; the cursor moves on to Engineer.
  const auto r = Loads("Down Down Alt-F2 Tab");
  EXPECT_TRUE(Editing(r, 19, 13, 8)) << r.Screen();
  EXPECT_EQ(r.Text(30, 11, 10), "DENVER CO ");
  EXPECT_TRUE(r.SpanHas(30, 11, 9, kDim));
  EXPECT_TRUE(r.SpanHas(30, 9, 22, kBright));  // a value that is there stays bright
}

TEST_F(HeadlessScreenTest, PastTheLastFieldNextScreenBlinksAndTheCursorWrapsToFieldOne) {
  const auto past = Loads("Down Down Down Down Down Down");
  EXPECT_TRUE(Editing(past, 12, 7, 15)) << past.Screen();
  EXPECT_EQ(past.Text(45, 25, 11), "next screen");
  EXPECT_TRUE(past.SpanHas(45, 25, 11, kDim | kBlink)) << past.Screen();
  EXPECT_EQ(past.Text(62, 1, 19), "Screen:   1 of    8");  // same screen

  const auto onwards = Loads("Down Down Down Down Down Down Down");
  EXPECT_TRUE(Editing(onwards, 14, 9, 13)) << onwards.Screen();
  EXPECT_TRUE(onwards.SpanHas(45, 25, 11, kDim));

  // Up from field 1 goes to the last field, without blinking.
  const auto up = Loads("Up");
  EXPECT_TRUE(Editing(up, 14, 17, 13)) << up.Screen();
  EXPECT_TRUE(up.SpanHas(45, 25, 11, kDim));
}

TEST_F(HeadlessScreenTest, ScreensWrapBothWaysAndTheHeaderCountsThem) {
  struct Case {
    const char* keys;
    const char* counter;
    const char* section;
  };
  const Case cases[] = {
      {"F8", "Screen:   2 of    8", "  Sect: PROJECT    "},
      {"F8 F8", "Screen:   3 of    8", "  Sect: PROJECT    "},
      {"F7", "Screen:   8 of    8", "  Sect: LOADS      "},
      {"F7 F8", "Screen:   1 of    8", "  Sect: PROJECT    "},
      // Sections: to the first screen of the next or previous one, round.
      {"Ctrl-F8", "Screen:   4 of    8", "  Sect: ENVELOPE   "},
      {"Ctrl-F8 Ctrl-F8", "Screen:   6 of    8", "  Sect: LOADS      "},
      {"Ctrl-F8 Ctrl-F8 Ctrl-F8", "Screen:   1 of    8", "  Sect: PROJECT    "},
      {"Ctrl-F7", "Screen:   6 of    8", "  Sect: LOADS      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = Loads(c.keys);
    EXPECT_EQ(r.Text(62, 1, 19), c.counter) << r.Screen();
    EXPECT_EQ(r.Text(62, 4, 19), c.section);
  }
  // A screen change starts at the screen's first field.
  const auto walls = Loads("F8 F8 F8");
  EXPECT_EQ(walls.Text(15, 6, 18), "Wall description :") << walls.Screen();
  EXPECT_TRUE(Editing(walls, 15, 6, 16));
}

TEST_F(HeadlessScreenTest, PagesAndAlternativesAreAddedAfterTheQuestionAndWalked) {
  const std::string walls = "F8 F8 F8 ";  // screen 4: walls are pages, cases alternatives
  const auto first = Loads(walls);
  EXPECT_EQ(first.Text(62, 2, 19), "Case  :   1 of    1") << first.Screen();
  EXPECT_EQ(first.Text(62, 3, 19), "Wall  :   1 of    1");
  EXPECT_EQ(first.Text(27, 24, 14), "F5-prev case  ");
  EXPECT_EQ(first.Text(27, 25, 14), "F6-next case  ");
  EXPECT_EQ(first.Text(70, 24, 11), "PgUp-wall  ");
  EXPECT_EQ(first.Text(70, 25, 11), "PgDn-   Esc");

  const auto asked = Loads(walls + "PgDn");
  EXPECT_NE(asked.Screen().find("ADD A NEW WALL   ?"), std::string::npos) << asked.Screen();
  const auto declined = Loads(walls + "PgDn N");
  EXPECT_EQ(declined.Text(62, 3, 19), "Wall  :   1 of    1") << declined.Screen();

  struct Case {
    const char* keys;
    const char* alternative;
    const char* page;
  };
  const Case cases[] = {
      {"PgDn Y", "Case  :   1 of    1", "Wall  :   2 of    2"},
      {"PgDn Y PgUp", "Case  :   1 of    1", "Wall  :   1 of    2"},
      {"PgDn Y PgDn N Home", "Case  :   1 of    1", "Wall  :   1 of    2"},
      {"PgDn Y PgUp End", "Case  :   1 of    1", "Wall  :   2 of    2"},
      {"PgUp", "Case  :   1 of    1", "Wall  :   1 of    1"},  // nothing before page 1
      {"F6 Y", "Case  :   2 of    2", "Wall  :   1 of    1"},
      {"F6 Y F5", "Case  :   1 of    2", "Wall  :   1 of    1"},
      {"F6 Y F5 F6", "Case  :   2 of    2", "Wall  :   1 of    1"},  // no question: it exists
      {"PgDn Y F6 Y F5", "Case  :   1 of    2", "Wall  :   1 of    2"},  // back on the first page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto r = Loads(walls + c.keys);
    EXPECT_EQ(r.Text(62, 2, 19), c.alternative) << r.Screen();
    EXPECT_EQ(r.Text(62, 3, 19), c.page);
    EXPECT_EQ(r.Screen().find("ADD A NEW"), std::string::npos);
  }

  // An alternative belongs to the whole input: screen 2 has it too, while
  // screen 3, which holds one alternative only, shows no counter.
  const auto building = Loads(walls + "F6 Y F7 F7");
  EXPECT_EQ(building.Text(62, 1, 19), "Screen:   2 of    8") << building.Screen();
  EXPECT_EQ(building.Text(62, 2, 19), "Case  :   2 of    2");
  const auto design = Loads(walls + "F6 Y F7");
  EXPECT_EQ(design.Text(62, 2, 19), std::string(19, ' ')) << design.Screen();
  EXPECT_EQ(design.Text(27, 24, 14), std::string(14, ' '));
}

TEST_F(HeadlessScreenTest, ShortInputShowsLeadingFieldsAndSkipsScreensWithoutThem) {
  // The options file that the first start writes, with short input on (its
  // flag is byte 69 of the record).
  folder_.Run({"LOADS"}, "Esc");
  ASSERT_TRUE(folder_.Exists("ZERUDARO.DEF"));
  {
    std::fstream options(folder_.Path() + "/ZERUDARO.DEF", std::ios::in | std::ios::out | std::ios::binary);
    options.seekp(69);
    options.put(1);
  }
  // Screen 6 shows its first four fields; screen 8 shows none and is skipped.
  const auto zones = Loads("F7 F7");
  EXPECT_EQ(zones.Text(62, 1, 19), "Screen:   6 of    8") << zones.Screen();
  int labels = 0;
  for (int row = 5; row <= 22; ++row)
    if (zones.Row(row).find(" :") != std::string::npos) ++labels;
  EXPECT_EQ(labels, 4) << zones.Screen();
  const auto system = Loads("F7");
  EXPECT_EQ(system.Text(62, 1, 19), "Screen:   7 of    8") << system.Screen();
  const auto wrapped = Loads("F7 F8");
  EXPECT_EQ(wrapped.Text(62, 1, 19), "Screen:   1 of    8") << wrapped.Screen();
}

// A field with no width is shown and passed over in the direction of travel.
// A small description shows it alone (LOADS has one as field 5 of its windows
// screen, a heading between the glass type and the U-value).
TEST(HeadlessFieldWithoutWidthTest, IsSkippedDownwardsAndUpwards) {
  SampleFolder folder;
  folder.CompileDescription("GAPS", R"([program]
title = "FIELD WITHOUT WIDTH"
dataExtension = "GAP"
runProgram = "DEMOCALC"

[[screen]]
cards = [{ id = "GAP", fields = 4 }]

[[screen.field]]
name = "Data file"
width = 8
column = 20
row = 6

[[screen.field]]
name = "First"
width = 5
column = 20
row = 8

[[screen.field]]
name = "Shown only"
width = 0
column = 20
row = 10

[[screen.field]]
name = "Last"
width = 5
column = 20
row = 12
)");
  const auto run = [&](const std::string& keys) {
    auto r = folder.Run({"GAPS"}, "F10 \"JOB\" " + keys);
    EXPECT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
    return r;
  };
  const auto down = run("Down Down");
  EXPECT_TRUE(down.SpanHas(13, 12, 4, kBright)) << down.Screen();  // Last
  EXPECT_EQ(down.Text(7, 10, 12), "Shown only :");
  EXPECT_TRUE(down.SpanHas(7, 10, 10, kDim));
  const auto up = run("Down Down Up");
  EXPECT_TRUE(up.SpanHas(12, 8, 5, kBright)) << up.Screen();  // First
  EXPECT_TRUE(up.SpanHas(7, 10, 10, kDim));
}

}  // namespace
}  // namespace e2e

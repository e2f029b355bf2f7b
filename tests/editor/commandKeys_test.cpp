// The editing keys on a loaded description of four screens in three
// sections, with scripted answers to the questions they ask.
#include "editor/commandKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandKeysFixture.h"
#include "data/pagePacking.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using root::RootBlock;

namespace k = ui::key;

using CommandKeysTest = KeysTest;

// Field 5 lies beyond the last field of every screen in this description, where three is the most.
// The expected 4 and 6 therefore show plain steps of one that are not held to the screen's field
// count.
TEST_F(CommandKeysTest, FieldKeysMoveByOneAndOtherKeysLeaveTheField) {
  struct Row {
    ui::KeyCode key;
    int field;
  };
  const Row rows[] = {
      {k::kUp, 4},    {k::kShiftTab, 4}, {k::kTab, 6},      {k::kEnter, 6},   {k::kDown, 6},
      {k::kF1, 5},    {'=', 5},          {k::kClick, 5},    {1, 5},           {0x93 /* Alt-R */, 5},
      {k::kCtrlF1, 5}, {'A', 5},
  };
  for (const Row& row : rows) {
    // Set again for each row, so no row depends on where the key before it left the field.
    data->currentField = 5;
    Dispatch(row.key);
    EXPECT_EQ(data->currentField, row.field) << "key " << int{row.key};
    EXPECT_FALSE(exitRequested);
  }
}

// The ring covers all four screens: F7 on 1 gives 4, and F8 on 4 gives 1. With short input on,
// screen 3 is skipped because its shortInputCount is 0, so F8 on 2 gives 4. Screen 4 has a count
// of 1 and is not skipped.
TEST_F(CommandKeysTest, ScreenKeysGoRoundTheRingFromTheFirstField) {
  struct Row {
    int from;
    ui::KeyCode key;
    bool shortInput;
    int to;
  };
  const Row rows[] = {
      {1, k::kF7, false, 4}, {4, k::kF8, false, 1}, {2, k::kF8, false, 3}, {3, k::kF7, false, 2},
      // Screen 3 has no field for short input: passed over both ways.
      {2, k::kF8, true, 4},  {4, k::kF7, true, 2},  {1, k::kF7, true, 4},
  };
  for (const Row& row : rows) {
    options.shortInput = row.shortInput;
    data->currentScreen = row.from;
    // Starting away from the first field makes the return to it visible in the check below.
    data->currentField = 2;
    Dispatch(row.key);
    EXPECT_EQ(data->currentScreen, row.to) << row.from << " key " << int{row.key} << " short " << row.shortInput;
    EXPECT_EQ(data->currentField, editor::kFirstField);
    EXPECT_EQ(Text(1, 62, 80), "Screen:   " + std::to_string(row.to) + " of    4");
  }
}

// With every count at 0 the search for the next screen has no place to stop. It must give up after
// one round and keep the current screen; otherwise this test would hang.
TEST_F(CommandKeysTest, ShortInputOnEveryScreenWithoutFieldsStaysPut) {
  auto image = KeysImage();
  for (auto& screen : image.screens) screen.shortInputCount = 0;
  Load(image);
  options.shortInput = 1;
  data->currentScreen = 2;
  Dispatch(k::kF8);
  EXPECT_EQ(data->currentScreen, 2);
  Dispatch(k::kF7);
  EXPECT_EQ(data->currentScreen, 2);
}

TEST_F(CommandKeysTest, SectionKeysGoToTheFirstScreenOfTheNextOrPreviousSection) {
  // Screen 3 has no section name of its own and continues ZONING, so four screens make three
  // sections.
  ASSERT_EQ(description.sectionCount, 3);
  struct Row {
    int from;
    ui::KeyCode key;
    int screen;
    const char* name;
  };
  // Going back leads to the first screen of the previous section, not to the nearest screen: from
  // 4 it is 2, not 3, and from 3 it is 1, not 2.
  const Row rows[] = {
      {1, k::kCtrlF8, 2, "ZONING"}, {3, k::kCtrlF8, 4, "PLANT"}, {4, k::kCtrlF8, 1, "BASICS"},
      {1, k::kCtrlF7, 4, "PLANT"},  {3, k::kCtrlF7, 1, "BASICS"}, {4, k::kCtrlF7, 2, "ZONING"},
  };
  for (const Row& row : rows) {
    data->currentScreen = row.from;
    ShowCurrentScreen();
    data->currentField = 2;
    Dispatch(row.key);
    EXPECT_EQ(data->currentScreen, row.screen) << "from " << row.from << " key " << int{row.key};
    EXPECT_EQ(data->currentField, editor::kFirstField);
    // Columns 62 to 80 hold 19 characters. "  Sect: ZONING" takes 14, so Fit adds five blanks, and
    // the comparison also fails if the end of a longer name remains on the screen.
    EXPECT_EQ(Text(4, 62, 80), Fit(std::string("  Sect: ") + row.name, 19));
  }
}

// Without any section name the whole description is one section. The keys then leave the field
// alone too, whereas a real change of section goes to the first field.
TEST_F(CommandKeysTest, SectionKeysDoNothingWithOneSection) {
  auto image = KeysImage();
  for (auto& screen : image.screens) screen.sectionName = "";
  Load(image);
  ASSERT_EQ(description.sectionCount, 1);
  data->currentScreen = 2;
  data->currentField = 3;
  for (ui::KeyCode key : {k::kCtrlF7, k::kCtrlF8}) {
    Dispatch(key);
    EXPECT_EQ(data->currentScreen, 2);
    EXPECT_EQ(data->currentField, 3);
  }
}

TEST_F(CommandKeysTest, PageDownPastTheLastPageAsksBeforeAddingOne) {
  data->currentScreen = 2;
  ShowCurrentScreen();
  data->currentField = 3;
  std::string question;
  // The script runs in order: the check reads row 13 while the question waits for its key, then
  // "N" answers it.
  input->Check([&] { question = Text(13); }).Type("N");
  Dispatch(k::kPgDn);
  EXPECT_NE(question.find("ADD A NEW ROOM"), std::string::npos) << question;
  EXPECT_EQ(Alternative(2).PageCount(), 1);
  EXPECT_EQ(data->currentField, editor::kFirstField);  // moved to field 1 all the same

  input->Type("Y");
  Dispatch(k::kPgDn);
  EXPECT_EQ(Alternative(2).PageCount(), 2);
  EXPECT_EQ(Alternative(2).currentPage, 2);
  EXPECT_EQ(Text(3, 62, 80), "Room  :   2 of    2");
  // No step left over means that the "N" and the "Y" were both used, so the question came up at
  // each of the two key presses.
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(CommandKeysTest, PageKeysWalkThePagesAndStopAtTheScreensLimit) {
  options.autoAddPages = 1;  // no questions: the script holds no answers
  data->currentScreen = 2;
  ShowCurrentScreen();
  struct Row {
    ui::KeyCode key;
    int page;
    int pageCount;
    bool firstField;
  };
  // The rows form one walk and their order matters, since each starts on the page where the last
  // one ended: 1, 2, 3, 3, 2, 1, 1, 3, 1. PgUp and PgDn go to the first field even when the page
  // cannot change; the Ctrl keys, Home and End keep the field.
  const Row rows[] = {
      {k::kPgDn, 2, 2, true},     {k::kCtrlPgDn, 3, 3, false},
      {k::kPgDn, 3, 3, true},  // maxPages 3: nothing more, no question
      {k::kPgUp, 2, 3, true},     {k::kCtrlPgUp, 1, 3, false}, {k::kPgUp, 1, 3, true},
      {k::kEnd, 3, 3, false},     {k::kHome, 1, 3, false},
  };
  for (const Row& row : rows) {
    data->currentField = 2;
    Dispatch(row.key);
    EXPECT_EQ(Alternative(2).currentPage, row.page) << "key " << int{row.key};
    EXPECT_EQ(Alternative(2).PageCount(), row.pageCount);
    EXPECT_EQ(data->currentField, row.firstField ? editor::kFirstField : 2);
    EXPECT_EQ(Text(3, 62, 80), "Room  :   " + std::to_string(row.page) + " of    " + std::to_string(row.pageCount));
  }
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(CommandKeysTest, AutomaticPagesCopyThePreviousPageWhenAsked) {
  options.autoAddPages = 1;
  options.copyPreviousData = 1;
  data->currentScreen = 2;
  data->values = {};
  data->values[1] = "12";
  data->values[3] = "7";
  // Packs fields 1 to 3 into page 1 as "12//7". The empty NOTE keeps its place between the
  // slashes, so B stays the third value. This comes before the screen is shown, so the page
  // already has its text when it is drawn.
  data::PackPage(*data, 3, Page(2), data->values);
  ShowCurrentScreen();
  Dispatch(k::kPgDn);
  ASSERT_EQ(Alternative(2).currentPage, 2);
  EXPECT_EQ(Page(2).Text(), "12//7");
  EXPECT_EQ(Text(6, 20, 24), "12   ");  // drawn from the new page
}

TEST_F(CommandKeysTest, AlternativeKeysAddWalkAndShowTheFirstPage) {
  data->currentScreen = 2;
  ShowCurrentScreen();
  data->currentField = 3;
  std::string question;
  input->Check([&] { question = Text(13); }).Type("Y");
  Dispatch(k::kF6);
  EXPECT_NE(question.find("ADD A NEW ZONE"), std::string::npos) << question;
  EXPECT_EQ(data->alternativeCount, 2);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(data->currentField, 3);  // alternatives keep the field
  EXPECT_EQ(Text(2, 62, 80), "Zone  :   2 of    2");

  // F5 shows the alternative now current from page 1, also at alternative 1.
  Dispatch(k::kF5);
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(Text(2, 62, 80), "Zone  :   1 of    2");
  // From here the option stands in for the answers, for new alternatives as well as new pages.
  // That is why the script holds a single "Y", for the first F6.
  options.autoAddPages = 1;
  Dispatch(k::kPgDn);
  ASSERT_EQ(Alternative(2).currentPage, 2);
  // Alternative 1 has none before it, so F5 neither wraps round nor does nothing: it returns from
  // page 2 to page 1.
  Dispatch(k::kF5);
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(Alternative(2).currentPage, 1);
  EXPECT_EQ(Text(3, 62, 80), "Room  :   1 of    2");

  Dispatch(k::kF6);  // an existing one: no question, page 1
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(Alternative(2).currentPage, 1);
  Dispatch(k::kPgDn);
  Dispatch(k::kF5);
  Dispatch(k::kF6);  // back on alternative 2, from its page 1 again
  EXPECT_EQ(Alternative(2).PageCount(), 2);
  EXPECT_EQ(Alternative(2).currentPage, 1);
  Dispatch(k::kF6);  // a third, automatically
  EXPECT_EQ(data->alternativeCount, 3);
  Dispatch(k::kF6);  // maxAlternatives 3: nothing more
  EXPECT_EQ(data->alternativeCount, 3);
  EXPECT_EQ(data->currentAlternative, 3);
  EXPECT_EQ(input->StepsLeft(), 0u);
}

// The refusal is tried on screen 2, which allows three alternatives. Screen 1 allows one, so F6
// there must return before it asks; the script has no answer left for it.
TEST_F(CommandKeysTest, AnAlternativeRefusedChangesNothing) {
  data->currentScreen = 2;
  input->Type("N");
  Dispatch(k::kF6);
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  // A screen of one alternative never asks.
  data->currentScreen = 1;
  Dispatch(k::kF6);
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(CommandKeysTest, EscEndsAfterYesOrWhileMemoryIsLow) {
  struct Row {
    const char* answer;
    bool lowMemory;
    bool exits;
  };
  const Row rows[] = {{"Y", false, true}, {"N", false, false}, {"N", true, true}};
  for (const Row& row : rows) {
    // The first row leaves the flag set. Clearing it here lets the false expected in the second
    // row mean that "N" did not set it.
    exitRequested = false;
    data->lowMemory = row.lowMemory;
    std::string question;
    input->Check([&] { question = Text(13); }).Type(row.answer);
    Dispatch(k::kEsc);
    EXPECT_EQ(exitRequested, row.exits) << row.answer << " low " << row.lowMemory;
    EXPECT_NE(question.find("Exit the Program ?"), std::string::npos) << question;
  }
}

TEST_F(CommandKeysTest, UnitsAndAutoPrintToggleAndShowInTheCorner) {
  Dispatch(k::kAltM);
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 1);
  EXPECT_EQ(Text(1, 1, 10), "SI Metric ");
  Dispatch(k::kAltM);
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 0);
  EXPECT_EQ(Text(1, 1, 10), "English   ");

  // Only the marker value counts as on. If any nonzero value did, the first Alt-F9 would switch 7
  // off instead of setting the marker.
  root.Set(RootBlock::autoPrint, 7);  // not 12345: off
  Dispatch(k::kAltF9);
  EXPECT_EQ(root.Get(RootBlock::autoPrint), root::kMarkerSet);
  EXPECT_EQ(Text(2, 1, 10), "Auto Print");
  Dispatch(k::kAltF9);
  EXPECT_EQ(root.Get(RootBlock::autoPrint), 0);
  EXPECT_EQ(Text(2, 1, 10), std::string(10, ' '));
}

TEST_F(CommandKeysTest, CommandsOfOtherPartsGoToTheHooks) {
  struct Row {
    ui::KeyCode key;
    const char* calls;
  };
  const Row rows[] = {
      {k::kF3, "load"},      {k::kF9, "print"},       {k::kF10, "run"},
      {k::kAltO, "options"}, {k::kAltF4, "schedule"}, {k::kAltE, "save"},
      {k::kF4, ""},  // no data file name: nothing to save
  };
  for (const Row& row : rows) {
    hooks.calls.clear();
    Dispatch(row.key);
    EXPECT_EQ(hooks.Calls(), row.calls) << "key " << int{row.key};
  }
}

TEST_F(CommandKeysTest, HookResultsDecideWhatFollows) {
  data->currentScreen = 2;
  data->currentField = 2;
  hooks.loads = true;
  Dispatch(k::kF3);  // a file loaded: the first screen from field 1
  EXPECT_EQ(data->currentScreen, 1);
  EXPECT_EQ(data->currentField, editor::kFirstField);

  root.Set(RootBlock::dataFileName, "C:\\DATA\\JOB");
  hooks.calls.clear();
  Dispatch(k::kF4);
  hooks.saves = true;
  Dispatch(k::kAltE);  // saved, so edited
  EXPECT_EQ(hooks.Calls(), "save save edit");

}

TEST_F(CommandKeysTest, TheEditorsOwnHelpAndMenusOpenOnTheirKeys) {
  // No help file in the program directory: its message, which Esc leaves.
  root.Set(RootBlock::programDirectory, "C:\\");
  struct Row {
    int screen;
    ui::KeyCode key;
    const char* shows;
  };
  const Row rows[] = {
      {1, k::kF2, "ZERUDARO.HLP NOT FOUND"},      {2, k::kAltD, " DELETE DATA MENU "},
      {2, k::kAltC, " COPY DATA MENU "},          {2, k::kAltI, " INSERT NEW DATA MENU "},
      {2, k::kAltS, "SELECT SCREEN MENU"},        {2, k::kAltP, "SELECT NEW ROOM NUMBER"},
  };
  for (const Row& row : rows) {
    data->currentScreen = row.screen;
    ShowCurrentScreen();
    std::string shown;
    input->Check([&] {
      for (int r = 1; r <= 25; ++r) shown += Text(r) + "\n";
    });
    input->Key(k::kEsc);
    Dispatch(row.key);
    EXPECT_NE(shown.find(row.shows), std::string::npos) << "key " << int{row.key} << "\n" << shown;
    EXPECT_EQ(hooks.Calls(), "") << "key " << int{row.key};
  }
}

TEST_F(CommandKeysTest, TheScreenMenuAndThePageNumberDecideWhatFollows) {
  constexpr uint8_t kScanF3 = 61, kScanDown = 80;
  input->Extended(kScanDown).Extended(kScanDown).Extended(kScanDown).Extended(kScanF3);
  Dispatch(k::kAltS);
  EXPECT_EQ(data->currentScreen, 4);
  input->Key(k::kEsc);  // no screen chosen
  Dispatch(k::kAltS);
  EXPECT_EQ(data->currentScreen, 4);

  // Alt-P only on a screen of several pages: here no key is read.
  data->currentField = 2;
  Dispatch(k::kAltP);
  EXPECT_EQ(data->currentField, 2);
  // Left with Esc, the screen is shown again from its first field.
  data->currentScreen = 2;
  ShowCurrentScreen();
  input->Key(k::kEsc);
  Dispatch(k::kAltP);
  EXPECT_EQ(data->currentField, editor::kFirstField);
}

TEST_F(CommandKeysTest, TheShiftDisplayIsOffWhileACommandRuns) {
  tk.shiftDisplayOn = true;
  bool during = true;
  hooks.onCall = [&] { during = tk.shiftDisplayOn; };
  Dispatch(k::kF3);
  EXPECT_FALSE(during);
  EXPECT_TRUE(tk.shiftDisplayOn);
}

}  // namespace
}  // namespace editor_test

// The start of editing: the position kept at the last hand-back, the
// requests a start may bring, Auto Print of the report left by a run.
#include "editor/resumeEditing.h"

#include <gtest/gtest.h>

#include <fstream>

#include "commandKeysFixture.h"
#include "data/pagesAndAlternatives.h"

namespace editor_test {
namespace {

using root::RootBlock;

// Sets up a start of editing. ResumeEditing clears loadAtStart through the reference it gets, so
// the flag lives here where a test can look at it afterwards.
struct ResumeEditingTest : KeysTest {
  bool loadAtStart = false;

  // Two alternatives; screen 2 holds three pages in the second.
  void SetUp() override {
    // The base goes first, because the additions below need the data it loads.
    KeysTest::SetUp();
    ASSERT_TRUE(data::AddAlternative(*data, true, false));
    auto& second = *data::AlternativeAt(*data, 2, 2);
    // PageCount is read anew in each pass, so the pages go in after page 1 and then after page 2,
    // which makes three.
    for (int added = 0; added < 2; ++added) {
      int page = second.PageCount();
      ASSERT_TRUE(data::AddPage(*data, 2, second, page, true, false));
    }
    // Goes back to the first position, so that a test sees any move as the work of ResumeEditing.
    data->currentAlternative = 1;
    data->currentScreen = 1;
  }
  void HandBackAt(int screen, int alternative, int page) {
    root.Set(RootBlock::handBackScreen, static_cast<uint16_t>(screen));
    root.Set(RootBlock::handBackAlternative, static_cast<uint16_t>(alternative));
    root.Set(RootBlock::handBackPage, static_cast<uint16_t>(page));
  }
  void Resume() { editor::ResumeEditing(*ctx, hooks, loadAtStart, exitRequested); }
};

TEST_F(ResumeEditingTest, ThePositionOfTheHandBackIsShown) {
  HandBackAt(2, 2, 3);
  root.Set(RootBlock::positionRequest, root::kMarkerSet);
  // Set beforehand to show that showing the old position also clears the mark of changed data.
  data->dataChanged = true;
  Resume();
  EXPECT_EQ(data->currentScreen, 2);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(Alternative(2).currentPage, 3);
  EXPECT_EQ(data->currentSection, 2);
  EXPECT_EQ(Text(1, 62, 80), "Screen:   2 of    4");
  EXPECT_EQ(Text(2, 62, 80), "Zone  :   2 of    2");
  EXPECT_EQ(Text(3, 62, 80), "Room  :   3 of    3");
  EXPECT_EQ(Text(4, 62, 80), Fit("  Sect: ZONING", 19));
  EXPECT_EQ(root.Get(RootBlock::positionRequest), 0);
  EXPECT_FALSE(data->dataChanged);
  EXPECT_EQ(hooks.Calls(), "selections");
  EXPECT_FALSE(exitRequested);
}

// Screen, alternative and page are judged one by one, and a number out of range leaves just its
// own part alone. In {2, 3, 2} screen 2 is taken, alternative 3 is refused, and page 2 is then
// looked for in alternative 1, which has one page.
TEST_F(ResumeEditingTest, NumbersBeyondTheDataLeaveThatPartOfThePosition) {
  struct Row {
    int screen, alternative, page;
    int expectScreen, expectAlternative, expectPage;
  };
  const Row rows[] = {
      {9, 2, 3, 1, 2, 1},  // no screen 9: the alternative still applies
      {2, 3, 2, 2, 1, 1},  // no alternative 3; the first one has no page 2
      {2, 2, 4, 2, 2, 1},
      {0, 0, 0, 1, 1, 1},
  };
  for (const Row& row : rows) {
    // Each row starts from 1, 1, 1 again; otherwise the position taken by the row before would
    // pass for a refused number.
    data->currentScreen = 1;
    data->currentAlternative = 1;
    for (int a = 1; a <= 2; ++a) data::AlternativeAt(*data, 2, a)->currentPage = 1;
    HandBackAt(row.screen, row.alternative, row.page);
    Resume();
    EXPECT_EQ(data->currentScreen, row.expectScreen) << row.screen << "/" << row.alternative << "/" << row.page;
    EXPECT_EQ(data->currentAlternative, row.expectAlternative) << row.screen << "/" << row.alternative;
    EXPECT_EQ(data::ShownAlternative(*data, 2)->currentPage, row.expectPage) << row.page;
  }
}

TEST_F(ResumeEditingTest, TheStartMenusLoadAndARunAgainAreServedOnce) {
  // The load comes before the run, and its first screen wins over the screen 2 kept from the
  // hand-back.
  HandBackAt(2, 1, 1);
  loadAtStart = true;
  root.Set(RootBlock::runAgainRequest, root::kMarkerSet);
  hooks.loads = true;
  Resume();
  EXPECT_EQ(hooks.Calls(), "load run selections");
  EXPECT_FALSE(loadAtStart);
  EXPECT_EQ(root.Get(RootBlock::runAgainRequest), 0);
  EXPECT_EQ(data->currentScreen, 1);  // a file loaded starts at the first screen

  // The second start shows that both requests were used up by the first.
  hooks.calls.clear();
  root.Set(RootBlock::runAgainRequest, 1);  // anything but 12345 is no request
  Resume();
  EXPECT_EQ(hooks.Calls(), "selections");
}

TEST_F(ResumeEditingTest, AutoPrintPrintsTheReportWhenThereIsOne) {
  root.Set(RootBlock::dataFileName, "C:\\DATA\\JOB");
  struct Row {
    uint16_t autoPrint;
    bool report;
    bool postScript;
    const char* printed;
  };
  // Printing needs both the marker and the report beside the data file, named like it with .PRN. A
  // value of 1 in autoPrint is not the marker, so the last row prints nothing although its report
  // exists.
  const Row rows[] = {
      {root::kMarkerSet, true, false, "C:\\DATA\\JOB.PRN 66"},
      {root::kMarkerSet, true, true, "C:\\DATA\\JOB.PRN 66 PS"},
      {root::kMarkerSet, false, false, ""},
      {1, true, false, ""},
  };
  for (const Row& row : rows) {
    const auto report = drive / "DATA/JOB.PRN";
    if (row.report)
      std::ofstream(report) << "REPORT\r\n";
    else
      std::filesystem::remove(report);
    options.postScriptPrinter = row.postScript;
    root.Set(RootBlock::autoPrint, row.autoPrint);
    hooks.printed.clear();
    Resume();
    EXPECT_EQ(hooks.printed, row.printed) << row.autoPrint << " report " << row.report;
  }
}

}  // namespace
}  // namespace editor_test

#include "editor/statusLine.h"

#include <gtest/gtest.h>

#include <string>

#include "data/pagesAndAlternatives.h"
#include "editorScreens.h"

namespace editor_test {
namespace {

using editor::AfterRunOutcome;
using root::RootBlock;

struct StatusLineTest : ScreenTest {
  // For tests that look just at the display; the alternative and page given back are dropped.
  void Show(int screen) {
    data->currentScreen = screen;
    data::Alternative* alternative = nullptr;
    data::Page* page = nullptr;
    editor::ShowScreen(*ctx, screen, alternative, page);
  }
};

TEST_F(StatusLineTest, HeaderCountsScreensAlternativesAndPages) {
  // Two additions to the first alternative make three, the total in the Zone line.
  data::AddAlternative(*data, true, false);
  data::AddAlternative(*data, true, false);
  data->currentAlternative = 2;
  auto& zone = *data::AlternativeAt(*data, 2, 2);
  // The new page goes in after page 1 of alternative 2 on screen 2, which makes the two rooms
  // counted below.
  int page = 1;
  data::AddPage(*data, 2, zone, page, true, false);
  zone.currentPage = 2;

  Show(2);
  EXPECT_EQ(Text(1, 62, 80), "Screen:   2 of    2");
  EXPECT_EQ(Text(2, 62, 80), "Zone  :   2 of    3");
  EXPECT_EQ(Text(3, 62, 80), "Room  :   2 of    2");
  EXPECT_EQ(Text(4, 62, 80), "  Sect: ZONING     ");
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Attrs(row, 62, 80), std::string(19, 'R')) << row;
  EXPECT_EQ(data->currentSection, 2);

  // One alternative and one page allowed: blanks, whatever the counts are.
  Show(1);
  EXPECT_EQ(Text(1, 62, 80), "Screen:   1 of    2");
  EXPECT_EQ(Text(2, 62, 80), std::string(19, ' '));
  EXPECT_EQ(Text(3, 62, 80), std::string(19, ' '));
  EXPECT_EQ(Attrs(2, 62, 80), std::string(19, 'R'));
  EXPECT_EQ(Text(4, 62, 80), "  Sect: BASICS     ");

  // A long label is cut to six characters and capitalised.
  editor::ShowCounter(tk, "SECTIONS", 12, 345, 5);
  // Both numbers are set right in four places, so the line fills its 19 columns: 7 for the label
  // and colon, 4, 4 for " of ", and 4.
  EXPECT_EQ(Text(5, 62, 80), "Sectio:  12 of  345");
}

TEST_F(StatusLineTest, ScreenShowsLabelsValuesTextsAndTheCorner) {
  // Emptied so that the values on the screen can come only from the page being shown.
  data->values = {};
  Show(2);
  EXPECT_EQ(Text(1, 1, 10), "English   ");
  EXPECT_EQ(Attrs(1, 1, 10), std::string(10, 'B'));
  EXPECT_EQ(Text(2, 1, 10), std::string(10, ' '));
  EXPECT_EQ(Text(5, 2, 6), "ZONES");
  EXPECT_EQ(Text(6, 13, 28), "TEMP :          ");
  EXPECT_EQ(Attrs(6, 13, 18), "DDDDDD");
  EXPECT_EQ(Text(9, 13, 22), "SIZE : S  ");
  EXPECT_EQ(Attrs(9, 20, 22), "BBB") << "the default copied into the page is a value";
  EXPECT_EQ(Text(11, 13, 18), "NOTE :");

  // The marker by itself draws nothing; the corner shows it when ToggleUnits redraws both rows.
  root.Set(RootBlock::autoPrint, root::kMarkerSet);
  editor::ToggleUnits(*ctx);
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 1);
  EXPECT_EQ(Text(1, 1, 10), "SI Metric ");
  EXPECT_EQ(Text(2, 1, 10), "Auto Print");
  root.Set(RootBlock::autoPrint, 1);  // anything but the marker is off
  editor::ToggleUnits(*ctx);
  EXPECT_EQ(Text(1, 1, 10), "English   ");
  EXPECT_EQ(Text(2, 1, 10), std::string(10, ' '));

  // Without metric values the corner's first row stays as it was.
  Load(EditorImage(false));
  // A text that the editor does not write, so that it stays visible if the row is left alone.
  ui::WriteAt(tk, "xxxxxxxxxx", 1, 1, tk.display.dimAttr);
  editor::ToggleUnits(*ctx);
  EXPECT_EQ(Text(1, 1, 10), "xxxxxxxxxx");
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 1) << "the units still change";
}

TEST_F(StatusLineTest, ShortInputAndAScreenWithFewerAlternatives) {
  options.shortInput = 1;
  Show(1);
  EXPECT_EQ(Text(6, 13, 18), "FILE :");
  EXPECT_EQ(Text(8, 1, 80), std::string(80, ' ')) << "ROWS is past the screen's short input count";

  // Alternative 2 is current; screen 1 holds only one and shows it.
  options.shortInput = 0;
  // The new alternative becomes the current one without being set here.
  data::AddAlternative(*data, true, false);
  data::Alternative* alternative = nullptr;
  data::Page* page = nullptr;
  editor::ShowScreen(*ctx, 1, alternative, page);
  EXPECT_EQ(alternative, data::AlternativeAt(*data, 1, 1));
  // Showing a screen with fewer alternatives must not move the current number, or screen 2 would
  // come up with the wrong one next.
  EXPECT_EQ(data->currentAlternative, 2);
  editor::ShowScreen(*ctx, 2, alternative, page);
  EXPECT_EQ(alternative, data::AlternativeAt(*data, 2, 2));
  EXPECT_EQ(page, &alternative->pages.front());
}

TEST_F(StatusLineTest, AfterARun) {
  struct Case {
    const char* what;
    bool returned, editorRun, pause;
    uint16_t returnCode;
    bool autoPrint, positionRequest;
    const char* message;
    std::string keys;  // answered at the pause: a key, or Esc and Y or N
    AfterRunOutcome outcome;
    bool paused;
  };
  const Case cases[] = {
      {"no run", false, false, true, 1, false, false, "NO ERRORS", "", AfterRunOutcome::kGoOn, false},
      {"the text editor ran", true, true, true, 1, false, false, "NO ERRORS", "", AfterRunOutcome::kGoOn, false},
      {"no errors", true, false, false, 0, false, false, "RUN ENDED: NO ERRORS", "", AfterRunOutcome::kEndNow, false},
      {"errors left", true, false, false, 0, false, false, "3 ERRORS", "", AfterRunOutcome::kGoOn, false},
      {"failed run", true, false, false, 2, false, false, "NO ERRORS", "x", AfterRunOutcome::kGoOn, true},
      {"asked to pause", true, false, true, 0, false, false, "", "\r", AfterRunOutcome::kGoOn, true},
      {"Esc, then yes", true, false, true, 0, false, false, "", "\x1bY", AfterRunOutcome::kEndNow, true},
      {"Esc, then no", true, false, true, 0, false, false, "NO ERRORS", "\x1bN", AfterRunOutcome::kGoOn, true},
      {"auto print", true, false, true, 3, true, false, "NO ERRORS", "", AfterRunOutcome::kEndNow, false},
      {"position asked", true, false, true, 3, false, true, "", "", AfterRunOutcome::kGoOn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    description.pauseAfterRun = c.pause;
    root.Set(RootBlock::returnMarker, c.returned ? root::kMarkerSet : 0);
    root.Set(RootBlock::editorRunMarker, c.editorRun ? root::kMarkerSet : 0);
    root.Set(RootBlock::autoPrint, c.autoPrint ? root::kMarkerSet : 0);
    root.Set(RootBlock::positionRequest, c.positionRequest ? root::kMarkerSet : 0);
    root.Set(RootBlock::message, c.message);
    root::DosArea(test.machine.rootMemory).Set(root::DosArea::returnCode, c.returnCode);
    test.speaker->tones.clear();
    ui::ClearLine(tk, 25);
    if (c.paused) {
      input->Check([this] {
        EXPECT_NE(Text(25).find("Strike any key to continue..."), std::string::npos);
        EXPECT_EQ(Text(25, 78, 80), "Esc");
      });
    }
    input->Type(c.keys);
    EXPECT_EQ(editor::AfterRun(tk, description, root, root::DosArea(test.machine.rootMemory)), c.outcome);
    EXPECT_EQ(input->StepsLeft(), 0u);
    const bool programRan = c.returned && !c.editorRun;
    if (!programRan) {
      EXPECT_TRUE(test.speaker->tones.empty());
    }
    ASSERT_GE(test.speaker->tones.size(), programRan ? 2u : 0u);
    if (programRan) {
      EXPECT_EQ(test.speaker->tones[0].frequencyHz, 262);
      EXPECT_EQ(test.speaker->tones[0].durationMs, 50);
      EXPECT_EQ(test.speaker->tones[1].frequencyHz, 523);
      EXPECT_EQ(test.speaker->tones[1].durationMs, 25);
    }
    if (!c.paused) {
      EXPECT_EQ(Text(25), std::string(80, ' '));
    }
    EXPECT_EQ(root.Get(RootBlock::returnMarker), 0);
    EXPECT_EQ(root.Get(RootBlock::editorRunMarker), 0);
  }
}

}  // namespace
}  // namespace editor_test

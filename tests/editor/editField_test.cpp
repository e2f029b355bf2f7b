#include "editor/editField.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/statusLine.h"
#include "editorScreens.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using root::RootBlock;

namespace key = ui::key;

constexpr uint8_t kTab = 9, kEnter = 13, kEsc = 27;
constexpr uint8_t kScanF1 = 59, kScanF3 = 61, kScanPgDn = 81, kScanAltF2 = 105;

struct EditFieldTest : ScreenTest {
  // Row 23 without the blanks around the centred text.
  std::string MessageLine() const {
    const std::string row = Text(23);
    const size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return row.substr(first, row.find_last_not_of(' ') - first + 1);
  }
  void ExpectMessage(const std::string& expected) {
    input->Check([this, expected] { EXPECT_EQ(MessageLine(), expected); });
  }
  std::string AllText() const {
    std::string all;
    for (int row = 1; row <= 25; ++row) all += Text(row) + "\n";
    return all;
  }
  const description::FieldDef& FieldOf(int screen, int n) {
    return description.screens[static_cast<size_t>(screen - 1)].fields[static_cast<size_t>(n - 1)];
  }
};

TEST_F(EditFieldTest, BuiltPrompts) {
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(1, 1)), "ENTER FILE.  LIMITS ARE 0 TO 0");
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(1, 2)), "ENTER ROWS.  LIMITS ARE 1 TO 50");
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(2, 2)), "ENTER KIND.  PRESS <F3> FOR CHOICES.");
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(2, 3)), "TYPE THE SIZE");
  root.Set(RootBlock::metricUnits, 1);
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(2, 1)), "ENTER TEMP.  LIMITS ARE -10 TO 40");
  Load(EditorImage(false));
  EXPECT_EQ(editor::BuildPrompt(*ctx, FieldOf(2, 1)), "ENTER TEMP.  LIMITS ARE 0 TO 100");
}

TEST_F(EditFieldTest, APendingMessageIsShownOnceInsteadOfThePrompt) {
  root.Set(RootBlock::message, "CALCULATION ENDED WITH 3 ERRORS");
  ExpectMessage("CALCULATION ENDED WITH 3 ERRORS");
  input->Key(kTab);
  ExpectMessage("ENTER ROWS.  LIMITS ARE 1 TO 50");
  input->Key(kTab);
  EXPECT_EQ(Edit(1, 2), key::kTab);
  EXPECT_TRUE(root.Get(RootBlock::message).Empty());
  EXPECT_EQ(Edit(1, 2), key::kTab);
  EXPECT_EQ(test.speaker->tones.size(), 1u) << "the message's tone, none for the prompt";
}

TEST_F(EditFieldTest, BelowTheLowLimitEnterStaysAndTabLeaves) {
  data->dataChanged = false;
  input->Type("0").Key(kEnter);
  ExpectMessage("LOW LIMIT OF 1 EXCEEDED.");
  input->Check([this] { EXPECT_EQ(Attrs(8, 13, 18), "BBBBBB") << "the label stays bright while editing"; });
  input->Key(kTab);
  EXPECT_EQ(Edit(1, 2), key::kTab);
  EXPECT_EQ(Value(1, 2), "0");
  EXPECT_TRUE(data->dataChanged);
  EXPECT_EQ(data->currentField, 2);
  EXPECT_EQ(Text(8, 13, 24), "ROWS : 0    ");
  EXPECT_EQ(Attrs(8, 13, 20), "DDDDDDDB");

  input->Type("7").Key(kEnter);
  EXPECT_EQ(Edit(1, 2), key::kEnter);
  EXPECT_EQ(Value(1, 2), "7");
}

TEST_F(EditFieldTest, WarningLimitsAndChoices) {
  Load(EditorImage(true, true));
  input->Type("95").Key(kEnter);
  ExpectMessage("WARNING HIGH LIMIT OF 90 EXCEEDED.  PRESS <Tab> TO IGNORE.");
  input->Key(kTab);
  EXPECT_EQ(Edit(2, 1), key::kTab);
  EXPECT_EQ(Value(2, 1), "95");

  root.Set(RootBlock::metricUnits, 1);
  input->Type("35").Key(kEnter);
  ExpectMessage("WARNING HIGH LIMIT OF 30 EXCEEDED.  PRESS <Tab> TO IGNORE.");
  input->Extended(kScanPgDn);  // leaves with the error
  EXPECT_EQ(Edit(2, 1), key::kPgDn);
  EXPECT_EQ(Value(2, 1), "35");

  input->Type("XY").Key(kEnter);
  ExpectMessage("INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  input->Type("AB").Key(kEnter);
  EXPECT_EQ(Edit(2, 2), key::kEnter);
  EXPECT_EQ(Value(2, 2), "AB");
}

TEST_F(EditFieldTest, ARequiredFieldEmptiedShowsItsDefaultDim) {
  EXPECT_EQ(Value(2, 3), "S");
  input->Extended(kScanAltF2).Key(kEnter);
  ExpectMessage("SIZE IS REQUIRED.");
  input->Key(kTab);
  EXPECT_EQ(Edit(2, 3), key::kTab);
  EXPECT_EQ(Value(2, 3), "");
  EXPECT_EQ(Text(9, 13, 22), "SIZE : S  ");
  EXPECT_EQ(Attrs(9, 20, 22), "DDD");
}

TEST_F(EditFieldTest, TheFileNameFieldIsLeftWithAFailedNameOnlyByEscOrF3) {
  // The name is completed with the data directory, the cursor after it.
  input->Check([this] { EXPECT_EQ(Text(6, 20, 27), "C:\\DATA\\"); });
  input->Type("RUN.1").Key(kTab);
  ExpectMessage("DO NOT ENTER AN EXTENSION.  PROGRAM USES .DAT");
  input->Key(kEnter).Extended(kScanPgDn);
  input->Check([this] { EXPECT_EQ(Text(6, 20, 32), "C:\\DATA\\RUN.1"); });
  input->Key(kEsc);
  EXPECT_EQ(Edit(1, 1), key::kEsc);
  EXPECT_EQ(Value(1, 1), "C:\\DATA\\RUN.1");
  EXPECT_TRUE(root.Get(RootBlock::dataFileName).Empty());

  input->Extended(kScanF3);
  EXPECT_EQ(Edit(1, 1), key::kF3) << "F3 on the first screen loads a file: returned, not handled";

  // A bare name is put in the data directory before it is tried, so the
  // name kept is the file's whole path.
  input->Extended(kScanAltF2).Type("PLANT2").Key(kEnter);
  EXPECT_EQ(Edit(1, 1), key::kEnter);
  EXPECT_EQ(Value(1, 1), "C:\\DATA\\PLANT2");
  EXPECT_EQ(root.Get(RootBlock::dataFileName), "C:\\DATA\\PLANT2");
}

TEST_F(EditFieldTest, HelpWindowClosesWithEscBeforeEscReachesTheCommands) {
  std::string before;
  input->Check([&] { before = Screen(); }).Extended(kScanF1);
  input->Check([this] {
    EXPECT_NE(AllText().find("Help for TEMP"), std::string::npos);
    EXPECT_NE(AllText().find("last help line"), std::string::npos);
  });
  input->Key(kEsc);
  input->Check([&] { EXPECT_EQ(Screen(), before) << "only the window closed"; });
  input->Key(kEsc);
  EXPECT_EQ(Edit(2, 1), key::kEsc);

  // With automatic field help the window is open from the start.
  options.autoFieldHelp = 1;
  input->Check([this] { EXPECT_NE(AllText().find("Help for KIND"), std::string::npos); }).Key(kEsc).Key(kEsc);
  EXPECT_EQ(Edit(2, 2), key::kEsc);
  EXPECT_EQ(AllText().find("Help for KIND"), std::string::npos);
}

TEST_F(EditFieldTest, HelpWithoutMemoryForTheWindowIsDrawnOverTheScreen) {
  platform::HeapBlock filler(test.machine.heap, test.machine.heap.TotalFree() - 100);
  input->Extended(kScanF1);
  input->Check([this] { EXPECT_NE(AllText().find("Help for TEMP"), std::string::npos); });
  input->Key(kEsc);  // no window to close: Esc goes to the commands
  EXPECT_EQ(Edit(2, 1), key::kEsc);
}

TEST_F(EditFieldTest, ChoicesAndTheCalculatorAreHandedOnAndEditingGoesOn) {
  int lists = 0;
  bool listShown = true;
  editor::FieldActions actions;
  actions.showValidInput = [&](editor::EditorContext&, const description::FieldDef& f) {
    EXPECT_EQ(f.name, "TEMP");
    ++lists;
    return listShown;
  };
  actions.calculate = [](editor::EditorContext&, data::Value& text) {
    EXPECT_EQ(text, "7") << "the \"=\" the line editor typed is not part of the value";
    text = "142";
  };
  // A list shown closes the help window, so the next Esc is a command.
  input->Extended(kScanF3).Key(kEsc);
  EXPECT_EQ(Edit(2, 1, actions), key::kEsc);
  EXPECT_EQ(lists, 1);
  // Without a list the window stays open: Esc only closes it.
  listShown = false;
  input->Extended(kScanF3).Key(kEsc).Key(kTab);
  EXPECT_EQ(Edit(2, 1, actions), key::kTab);
  EXPECT_EQ(lists, 2);

  // The calculator's result is checked like a typed value.
  input->Type("7=");
  ExpectMessage("HIGH LIMIT OF 100 EXCEEDED.");
  input->Key(kTab);
  EXPECT_EQ(Edit(2, 1, actions), key::kTab);
  EXPECT_EQ(Value(2, 1), "142");
}

TEST_F(EditFieldTest, ClicksMoveToAFieldOrToggleTheUnits) {
  WithMouse();
  input->Click(14, 6);  // on the label of TEMP, from KIND on the same row
  EXPECT_EQ(Edit(2, 2), key::kDown);
  EXPECT_EQ(data->currentField, 0) << "one before TEMP, so that Down lands on it";

  input->Click(21, 9);  // on the value of SIZE
  EXPECT_EQ(Edit(2, 1), key::kDown);
  EXPECT_EQ(data->currentField, 2);

  input->Click(5, 1);  // the unit system's name
  EXPECT_EQ(Edit(2, 1), key::kAltM);
  EXPECT_EQ(data->currentField, 1);

  input->Click(70, 15);  // nothing there: the click goes back as it is
  EXPECT_EQ(Edit(2, 1), key::kClick);
  EXPECT_EQ(data->currentField, 1);

  // A field whose text fails is not left by a click on another.
  input->Type("X").Click(14, 6);
  ExpectMessage("INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  input->Key(kTab);
  EXPECT_EQ(Edit(2, 2), key::kTab);
}

TEST_F(EditFieldTest, LeavingUnchangedPacksNothingAndAChangeMarksTheSectionInUse) {
  data->dataChanged = false;
  input->Key(kTab);
  EXPECT_EQ(Edit(2, 1), key::kTab);
  EXPECT_FALSE(data->dataChanged);

  Alternative(2).inUse = 0;
  input->Type("12").Key(kTab);
  EXPECT_EQ(Edit(2, 1), key::kTab);
  EXPECT_TRUE(data->dataChanged);
  EXPECT_EQ(Alternative(2).inUse, 1);
}

// "/" would split the value in two in the data file: it is refused with
// the short tone, like any key the editor does not take.
TEST_F(EditFieldTest, SlashIsNotTyped) {
  input->Type("A/B").Key(kTab);
  EXPECT_EQ(Edit(2, 3), key::kTab);
  EXPECT_EQ(Value(2, 3), "AB");
  ASSERT_EQ(test.speaker->tones.size(), 1u);
  EXPECT_EQ(test.speaker->tones[0].frequencyHz, 440);
  EXPECT_EQ(test.speaker->tones[0].durationMs, 10);
}

TEST_F(EditFieldTest, LowMemoryIsWarnedOnEveryPass) {
  data->lowMemory = true;
  input->Type("0").Key(kEnter);
  ExpectMessage("LOW ON MEMORY.  SOME INPUT SYSTEM FUNCTIONS WILL NOT WORK.");
  input->Key(kTab);
  EXPECT_EQ(Edit(1, 2), key::kTab);
}

}  // namespace
}  // namespace editor_test

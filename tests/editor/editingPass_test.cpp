// Passes of the editing loop with scripted keys: wrapping past the last
// field, fields without width, clicks, short input, screens without a field.
#include "editor/editingPass.h"

#include <gtest/gtest.h>

#include "commandKeysFixture.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

using root::RootBlock;

// Keys without an ASCII character are scripted by scan code through Extended; the others go
// through Key.
constexpr uint8_t kScanUp = 72, kScanDown = 80, kScanF8 = 66;

// The loop state is a member, so it carries over from one Pass to the next within a test, and
// lastKey can be read once a pass has ended.
struct EditingPassTest : KeysTest {
  editor::EditingLoop loop;

  void Pass() { editor::EditingPass(*ctx, hooks, {}, loop, exitRequested); }
  // The field is set after the drawing, so the pass starts on the field asked for whatever the
  // drawing leaves in currentField.
  void StartAt(int screen, int field) {
    data->currentScreen = screen;
    ShowCurrentScreen();
    data->currentField = field;
  }
};

// Leaving field 2, the last, gives 3 and nothing more; the wrap to field 1 comes only when the
// next pass begins.
TEST_F(EditingPassTest, PastTheLastFieldNextScreenBlinksAndTheCursorWrapsToField1) {
  StartAt(4, 2);
  // Adding 128 sets the top bit of the text-mode attribute, the one for blinking, and leaves the
  // colours as they are.
  const uint8_t blinking = static_cast<uint8_t>(tk.display.dimAttr + 128);
  input->Key(ui::key::kEnter);
  Pass();
  EXPECT_EQ(data->currentField, 3);
  EXPECT_EQ(Attr(45, 25), tk.display.dimAttr);

  uint8_t whileEditing = 0;
  int fieldEdited = 0;
  // The check runs while the pass waits for its key. Afterwards Tab has already moved currentField
  // from 1 to 2, so the field edited has to be caught here.
  input->Check([&] { whileEditing = Attr(45, 25), fieldEdited = data->currentField; }).Key(ui::key::kTab);
  Pass();
  EXPECT_EQ(whileEditing, blinking);
  EXPECT_EQ(Text(25, 45, 55), "next screen");
  EXPECT_EQ(fieldEdited, 1);
  EXPECT_EQ(data->currentField, 2);

  input->Check([&] { whileEditing = Attr(45, 25); }).Key(ui::key::kTab);
  Pass();
  EXPECT_EQ(whileEditing, tk.display.dimAttr);  // the next legend stops the blinking
}

TEST_F(EditingPassTest, BeforeTheFirstFieldTheCursorWrapsToTheLast) {
  StartAt(4, 1);
  input->Extended(kScanUp);
  Pass();
  EXPECT_EQ(data->currentField, 0);
  int fieldEdited = 0;
  input->Check([&] { fieldEdited = data->currentField; }).Key(ui::key::kTab);
  Pass();
  EXPECT_EQ(fieldEdited, 2);
}

TEST_F(EditingPassTest, AFieldWithoutWidthIsPassedInTheDirectionOfTheMove) {
  // Screen 2: A, NOTE without width, B.
  struct Row {
    int from;
    const char* key;
    int to;
  };
  // The second pass gets no key of its own, so the direction over NOTE must come from the key of
  // the first: Down goes 1, 2, 3 and Up goes 3, 2, 1.
  const Row rows[] = {{1, "Down", 3}, {3, "Up", 1}, {1, "Tab", 3}, {1, "Enter", 3}};
  for (const Row& row : rows) {
    StartAt(2, row.from);
    const std::string key = row.key;
    if (key == "Down") input->Extended(kScanDown);
    if (key == "Up") input->Extended(kScanUp);
    if (key == "Tab") input->Key(ui::key::kTab);
    if (key == "Enter") input->Key(ui::key::kEnter);
    Pass();
    EXPECT_EQ(data->currentField, 2) << key;
    Pass();  // over NOTE without reading a key
    EXPECT_EQ(data->currentField, row.to) << key;
    EXPECT_EQ(input->StepsLeft(), 0u);
  }
}

TEST_F(EditingPassTest, ClicksMoveToAFieldOrToggleTheUnits) {
  WithMouse();
  StartAt(2, 1);
  // A click leaves the field editor as a Down from the field before the target: 2 for B, which the
  // move then makes 3, so NOTE is not stopped at.
  input->Click(47, 6);  // B's label, on A's row
  Pass();
  EXPECT_EQ(data->currentField, 3);

  input->Click(3, 1);  // the unit system's name
  Pass();
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 1);
  EXPECT_EQ(Text(1, 1, 10), "SI Metric ");
  EXPECT_EQ(data->currentField, 3);
}

TEST_F(EditingPassTest, ShortInputKeepsTheCursorOnTheFieldsShown) {
  // Must be set before the screen is drawn. Enter on C leaves field 2, which exists on screen 4
  // but is not shown, so the next pass wraps to 1 as if past the last field.
  options.shortInput = 1;  // screen 4 shows only C
  StartAt(4, 1);
  ShowCurrentScreen();
  EXPECT_EQ(Text(8, 1, 30), std::string(30, ' '));  // D is not drawn
  input->Key(ui::key::kEnter);
  Pass();
  int fieldEdited = 0;
  uint8_t nextScreen = 0;
  input->Check([&] { fieldEdited = data->currentField, nextScreen = Attr(45, 25); }).Key(ui::key::kTab);
  Pass();
  EXPECT_EQ(fieldEdited, 1);
  EXPECT_EQ(nextScreen, static_cast<uint8_t>(tk.display.dimAttr + 128));
}

TEST_F(EditingPassTest, AScreenWithoutAFieldToEditStillTakesAKey) {
  StartAt(3, 1);  // only LINE, which has no width
  input->Extended(kScanF8);
  Pass();
  EXPECT_EQ(data->currentScreen, 4);
  EXPECT_EQ(loop.lastKey, ui::key::kF8);
}

TEST_F(EditingPassTest, EscConfirmedEndsTheLoop) {
  StartAt(4, 1);
  // The "Y" answers the confirmation that Esc asks for, and has to be queued before the pass
  // starts.
  input->Key(ui::key::kEsc).Type("Y");
  Pass();
  EXPECT_TRUE(exitRequested);
}

}  // namespace
}  // namespace editor_test

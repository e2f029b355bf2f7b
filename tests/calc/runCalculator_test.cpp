#include "calc/runCalculator.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/keyCodes.h"
#include "ui/screenOutput.h"
#include "ui/toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;
namespace key = ui::key;

struct RunCalculatorTest : ToolkitTest {
  text::CountedString<80> value{"25"};

  void SetUp() override {
    // The base set-up comes first because the writes below use tk and its colours.
    ToolkitTest::SetUp();
    ui::WriteAt(tk, "THE EDITING SCREEN", 10, 21, tk.display.brightAttr);
    ui::WriteAt(tk, "F1-field help", 1, 25, tk.display.dimAttr);
  }
};

TEST_F(RunCalculatorTest, DrawsTheDialogueAndPutsTheScreenBack) {
  const std::string before = Screen();
  // Starts true so that the check can see the flag off during the dialogue and the last line can
  // see it on again.
  tk.shiftDisplayOn = true;
  input->Type("2+3*4");
  input->Check([this] {
    EXPECT_NE(Text(20).find("Calculator"), std::string::npos);
    EXPECT_EQ(Attr(1, 21), tk.display.dimAttr) << "the box is drawn dim";
    EXPECT_EQ(Text(22, 4, 8), "2+3*4");
    EXPECT_EQ(Text(25, 18, 62), "Enter Formula and Press Enter.  + - * / ( ) ^");
    EXPECT_EQ(Attrs(25, 18, 18), "B");
    EXPECT_EQ(Text(25, 78, 80), "Esc");
    EXPECT_FALSE(tk.shiftDisplayOn);
  });
  input->Key(key::kEnter);
  calc::RunCalculator(tk, value);
  EXPECT_EQ(value, "14");
  EXPECT_EQ(Screen(), before);
  EXPECT_TRUE(tk.shiftDisplayOn);
}

TEST_F(RunCalculatorTest, AnInvalidFormulaStaysForCorrection) {
  input->Type("(2+3").Key(key::kEnter);
  input->Check([this] {
    EXPECT_NE(Text(23).find("Invalid Formula"), std::string::npos);
    EXPECT_EQ(Text(22, 4, 7), "(2+3") << "the entry keeps the formula";
  });
  // Only the missing bracket is typed: the result 5 proves that (2+3 was still in the entry.
  input->Type(")").Key(key::kEnter);
  calc::RunCalculator(tk, value);
  EXPECT_EQ(value, "5");
}

TEST_F(RunCalculatorTest, EscComputesTooAndGivesBackOnlyAnUntouchedEntry) {
  struct Case {
    std::string typed;  // then Esc
    std::string left;
  };
  const Case cases[] = {
      {"10/4", "2.5"},  // a valid formula is stored as with Enter
      {"2*-3", "2*-3"},  // an invalid one leaves the formula itself
      {"", "25"},  // nothing typed: the field's value comes back, not an empty field
  };
  for (const auto& c : cases) {
    // Set again for each case, as the call before has changed it; the empty case must return this
    // 25.
    value = "25";
    input->Type(c.typed).Key(key::kEsc);
    calc::RunCalculator(tk, value);
    EXPECT_EQ(value, c.left) << "typed \"" << c.typed << "\"";
  }
}

TEST_F(RunCalculatorTest, WithoutMemoryForTheScreenNothingOpensAndTheValueStays) {
  const std::string before = Screen();
  // Leaves 100 bytes of heap free for as long as filler lives, which covers the call.
  platform::HeapBlock filler(test.machine.heap, test.machine.heap.TotalFree() - 100);
  // Starts false, so the true at the end shows that this path switches the flag on too.
  tk.shiftDisplayOn = false;
  calc::RunCalculator(tk, value);
  EXPECT_EQ(value, "25");
  EXPECT_EQ(Screen(), before);
  EXPECT_TRUE(tk.shiftDisplayOn);
}

}  // namespace

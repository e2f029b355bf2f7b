/*
 * Drives WaitForKey with queued input steps. Check steps run between the keys, so they see the
 * screen and the tones while the wait is still going on.
 */
#include "ui/waitForKey.h"

#include <gtest/gtest.h>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, WaitForKeyShowsTheAnswerCellAndTakesEnterAsTheDefault) {
  input
      ->Check([&] {
        EXPECT_EQ(Text(10, 39, 41), "\x10Y\x11");
        EXPECT_EQ(Attrs(10, 39, 41), "BRB");
      })
      .Key('x')
      .Check([&] { EXPECT_EQ(test.speaker->tones, (std::vector<platform::ToneRecord>{{440, 10}})); })
      .Key(13);
  // The refused x only beeps. Enter then stands for the default Y, and the arrows are wiped.
  EXPECT_EQ(ui::WaitForKey(tk, 'Y', 40, 10, ui::KeySet{'Y', 'N'}), 'Y');
  EXPECT_EQ(Text(10, 39, 41), " Y ");
  EXPECT_EQ(Attrs(10, 39, 41), "DBD");
}

TEST_F(ToolkitTest, WaitForKeyWithoutAnAnswerCellDrawsNothing) {
  const std::string before = Screen();
  input->Key(13).Key('n');  // Enter gives the default 1, which is refused
  // Column 0 means no answer cell. The lower-case n is accepted as N.
  EXPECT_EQ(ui::WaitForKey(tk, 1, 0, 10, ui::KeySet{'N'}), 'N');
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(test.speaker->tones.size(), 1u);
}

TEST_F(ToolkitTest, WaitForKeyLeavesOnlyPrintableKeysInTheCell) {
  input->Extended(68);  // F10
  // Extended key 68 arrives as 128 + 68 = 196.
  EXPECT_EQ(ui::WaitForKey(tk, 'Y', 40, 10, ui::KeySet{'Y', 196}), 196);
  EXPECT_EQ(Text(10, 39, 41), "   ");
}

}  // namespace

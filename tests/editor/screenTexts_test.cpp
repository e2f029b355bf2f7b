// A screen's fixed texts in the reverse attribute, placed or centred.
#include "editor/screenTexts.h"

#include <gtest/gtest.h>

#include "ui/toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, ScreenTextsArePlacedOrCentredInReverse) {
  description::ScreenDef screen;
  screen.texts.push_back({description::LineText("LOADS"), 5, 2});
  screen.texts.push_back({description::LineText("12345678901"), 0, 4});  // starts at column 35
  editor::ShowScreenTexts(tk, screen);
  EXPECT_EQ(Text(2, 4, 10), " LOADS ");
  EXPECT_EQ(Attrs(2, 5, 9), "RRRRR");
  EXPECT_EQ(Text(4, 34, 46), " 12345678901 ");
  EXPECT_EQ(Attrs(4, 35, 45), std::string(11, 'R'));
}

}  // namespace

#include "ui/descriptionBox.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

ui::DescriptionLines SixLines() {
  return {"Line one", "Line two", "Line three", "Line four", "Line five", ""};
}

TEST_F(ToolkitTest, DescriptionBoxPlacement) {
  struct Case {
    int placement;
    int top;
  };
  // The number selects one of three top rows: 0 gives 4, the tried values from 1 to 11 give 15,
  // and 12 and 20 give 1.
  for (const Case& c : {Case{0, 4}, Case{1, 15}, Case{5, 15}, Case{11, 15}, Case{12, 1}, Case{20, 1}}) {
    ui::ClearArea(tk, 1, 1, 80, 25);
    ui::ShowDescriptionBox(tk, SixLines(), "Help", c.placement);
    SCOPED_TRACE(c.placement);
    EXPECT_EQ(Char(1, c.top), '\xC9');
    EXPECT_EQ(Char(80, c.top + 7), '\xBC');
    EXPECT_EQ(Text(c.top, 37, 42), " Help ");
    EXPECT_EQ(Text(c.top + 1, 3, 10), "Line one");
    EXPECT_EQ(Attrs(c.top + 1, 3, 10), std::string(8, 'B'));
    EXPECT_EQ(Text(c.top + 5, 3, 11), "Line five");
    if (c.top > 1) {
      EXPECT_EQ(Text(c.top - 1), std::string(80, ' '));
    }
    if (c.top + 8 <= 25) {
      EXPECT_EQ(Text(c.top + 8), std::string(80, ' '));
    }
  }
}

TEST_F(ToolkitTest, DescriptionBoxCutsLongLinesAtTheFrame) {
  for (const size_t length : {77u, 78u, 80u}) {
    SCOPED_TRACE(length);
    ui::ClearArea(tk, 1, 1, 80, 25);
    ui::DescriptionLines lines;
    for (auto& line : lines) line = std::string(length, 'x');
    ui::ShowDescriptionBox(tk, lines, "Help", 0);
    for (int row = 5; row <= 10; ++row) {
      EXPECT_EQ(Text(row, 3, 79), std::string(77, 'x')) << row;
      EXPECT_EQ(Char(1, row), '\xBA') << row;
      EXPECT_EQ(Char(80, row), '\xBA') << row;
    }
    EXPECT_EQ(Text(11, 2, 79), std::string(78, '\xCD'));
    EXPECT_EQ(Text(12), std::string(80, ' '));
  }
}

struct HelpOfAField final : ui::FieldHelpSource {
  std::string_view FieldName() const override { return "Tank volume"; }
  int FieldRow() const override { return 18; }
  void ReadHelp(ui::DescriptionLines& lines) override {
    lines = SixLines();
    ++reads;
  }
  // Counts the fetches, so that the test can show one display reads the help once.
  int reads = 0;
};

TEST_F(ToolkitTest, FieldHelpPlacedByTheFieldsOwnRow) {
  HelpOfAField field;
  ui::DescriptionLines lines;
  ui::ShowFieldHelp(tk, field, lines, 0);  // row 18: above it
  EXPECT_EQ(field.reads, 1);
  EXPECT_EQ(lines[2], "Line three");
  EXPECT_EQ(Char(1, 1), '\xC9');
  EXPECT_NE(Text(1).find(" Tank volume "), std::string::npos);

  ui::ClearArea(tk, 1, 1, 80, 25);
  ui::ShowFieldHelp(tk, field, lines, 3);
  EXPECT_EQ(Char(1, 15), '\xC9');
}

}  // namespace

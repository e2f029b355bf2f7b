#include "scheduleGraph/scheduleGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/keyCodes.h"
#include "ui/toolkitFixture.h"

namespace {

using schedule::ScheduleKind;

// '#' a full block, '_' a lower half block, ' ' anything else.
char Cell(uint8_t c) { return c == 0xDB ? '#' : c == 0xDC ? '_' : ' '; }

struct GraphTest : testing_support::ToolkitTest {
  std::string Draw(ScheduleKind kind, const std::string& text) {
    schedule::Schedule s = schedule::TakeApartSchedule(test.machine.heap, text);
    schedule::OrderSchedule(test.machine.heap, s);
    schedule::DrawScheduleGraph(tk, kind, s);
    return schedule::RebuildSchedule(s);
  }
  // The bar of one hour from row 20 up to row 1, one cell a row ('#', '_',
  // ' '), for graphs of `width` columns an hour from `firstColumn`; every
  // column of the hour must agree where one holds a block.
  std::string Bar(int hour, int firstColumn, int width) const {
    std::string bar;
    for (int row = 20; row >= 1; --row) {
      const int column = firstColumn + width * hour;
      const char c = Cell(test.machine.video.CharAt(column, row));
      for (int i = 1; i < width; ++i)
        if (c != ' ' && Cell(test.machine.video.CharAt(column + i, row)) != c)
          return "uneven on row " + std::to_string(row);
      bar += c;
    }
    while (!bar.empty() && bar.back() == ' ') bar.pop_back();
    return bar;
  }
  std::string LevelBar(int hour) const { return Bar(hour, 17, 2); }
  std::string NumberBar(int hour) const { return Bar(hour, 7, 3); }
  // Nothing but blanks of rows 1 to 20 in the columns.
  bool Blank(int fromColumn, int toColumn, int fromRow = 1, int toRow = 20) const {
    for (int row = fromRow; row <= toRow; ++row)
      if (Text(row, fromColumn, toColumn) != std::string(static_cast<size_t>(toColumn - fromColumn + 1), ' '))
        return false;
    return true;
  }
  // Every bar cell dim.
  bool BarsDim() const {
    for (int row = 1; row <= 25; ++row)
      for (int column = 1; column <= 80; ++column) {
        const uint8_t c = test.machine.video.CharAt(column, row);
        if ((c == 0xDB || c == 0xDC) && Attr(column, row) != tk.display.dimAttr) return false;
      }
    return true;
  }
};

std::string Full(int rows) { return std::string(static_cast<size_t>(rows), '#'); }

TEST_F(GraphTest, RatePeriodsStandAtTheirLevelsOverTwoColumnsAnHour) {
  // Hour 0 to 6 super off-peak, 6 to 12 off-peak, 12 to 18 mid-peak, then an
  // empty code, which stands at full height like any unknown one.
  EXPECT_EQ(Draw(ScheduleKind::kTod, "/D/1/12/ALL/18//12/MIDPK/6/OFFPK/0/SUPOFFPK"),
            "D/1/12/ALL/0/SUPOFFPK/6/OFFPK/12/MIDPK/18//24");
  for (int h = 0; h < 24; ++h) {
    const int level = h / 6;
    EXPECT_EQ(LevelBar(h), Full(1 + 6 * level)) << "hour " << h;
  }
  EXPECT_EQ(Text(2, 11, 14), "Peak");
  EXPECT_EQ(Text(8, 7, 14), "Mid-Peak");
  EXPECT_EQ(Text(14, 7, 14), "Off Peak");
  EXPECT_EQ(Text(20, 3, 14), "Super Off Pk");
  for (int row = 2; row <= 20; ++row) EXPECT_EQ(Char(16, row), '\xB3') << row;
  std::string base = "\xC0";
  for (int h = 0; h < 24; ++h) base += "\xC5\xC4";
  EXPECT_EQ(Text(21, 16, 65), base + "\xB4");
  EXPECT_EQ(Text(22, 17, 68), "12am        6am         12pm        6pm         12am");
  EXPECT_EQ(Text(23, 17, 68), "(0)         (6)         (12)        (18)        (24)");
  EXPECT_EQ(Text(25, 26, 53), "Press any key to continue...");
  EXPECT_EQ(Attrs(25, 26, 53), std::string(28, 'R'));
  EXPECT_EQ(Attrs(22, 17, 20), "BBBB");
  EXPECT_EQ(Attrs(21, 16, 17), "BB");
  EXPECT_TRUE(BarsDim());
  EXPECT_TRUE(Blank(1, 80, 1, 1));
}

TEST_F(GraphTest, TankModesAndCutBars) {
  // An unknown mode would reach above the graph: it stops at row 2. Hours
  // before 0 are not drawn; the day ends at 24 whatever was typed after it.
  Draw(ScheduleKind::kTks, "/D/1/12/ALL/-4/CHARGE/2/DISCHARG/8/SATLOAD/14/OTHER/30/CHARGE");
  EXPECT_EQ(LevelBar(0), Full(19));
  EXPECT_EQ(LevelBar(2), Full(10));
  EXPECT_EQ(LevelBar(8), Full(1));
  EXPECT_EQ(LevelBar(14), Full(19));
  EXPECT_EQ(LevelBar(23), Full(19));
  EXPECT_EQ(Text(2, 4, 14), "Charge Tank");
  EXPECT_EQ(Text(11, 2, 14), "Discharge Tnk");
  EXPECT_EQ(Text(20, 3, 14), "Satisfy Load");
  EXPECT_TRUE(Blank(66, 80));  // nothing right of the last hour
  EXPECT_TRUE(Blank(17, 64, 1, 1));
}

TEST_F(GraphTest, PercentBarsInHalfRowsWithTheirValuesAbove) {
  // The smallest shown is 0 whatever the values; 76 is 38 half rows.
  Draw(ScheduleKind::kPct, "/P/PEOPLE/100//0/10/6/76/12/2/18/1/20/0/22/10/24");
  EXPECT_EQ(NumberBar(0), "##_");          // 10 / 2 = 5 half rows
  EXPECT_EQ(Text(17, 7, 8), "10");         // above the half blocks
  EXPECT_EQ(NumberBar(6), Full(19));       // 38 half rows: to row 2
  EXPECT_EQ(Text(1, 25, 26), "76");        // its value on row 1
  EXPECT_EQ(NumberBar(12), "_");           // one half row
  EXPECT_EQ(Text(19, 43, 43), "2");
  EXPECT_EQ(NumberBar(18), "_");           // 1 / 2 rounds away from zero
  EXPECT_EQ(NumberBar(20), "_");           // the smallest value: half blocks
  EXPECT_EQ(Text(19, 67, 67), "0");
  EXPECT_EQ(Text(2, 2, 4), " 76");
  EXPECT_EQ(Text(3, 1, 5), "(Max)");
  EXPECT_EQ(Text(20, 2, 4), "  0");
  EXPECT_EQ(Text(21, 1, 5), "(Min)");
  EXPECT_EQ(Attrs(1, 25, 26), "BB");
  std::string base = "\xC0";
  for (int h = 0; h < 24; ++h) base += "\xC5\xC4\xC4";
  EXPECT_EQ(Text(21, 6, 79), base + "\xB4");
  EXPECT_EQ(Text(22, 6, 80), "12am     3am      6am      9am      12pm     3pm      6pm      9pm     12am");
  EXPECT_EQ(Text(23, 6, 80), "(0)      (3)      (6)      (9)      (12)     (15)     (18)     (21)    (24)");
  EXPECT_TRUE(BarsDim());
}

TEST_F(GraphTest, NumberBarsAgainstTheSmallestValue) {
  struct Case {
    const char* text;
    std::vector<std::string> bars;  // hours 0, 8 and 16
    std::vector<int> codeRows;      // the row of each hour's value
  };
  const Case cases[] = {
      // All equal: scale 0, half blocks on row 20, the values on row 19.
      {"/T/1/2/3/0/40/8/40/16/40/24", {"_", "_", "_"}, {19, 19, 19}},
      // The largest reaches row 2 exactly, its value on row 1; an odd
      // height ends in half blocks.
      {"/T/1/2/3/0/10/8/48/16/15/24", {"_", Full(19), "##_"}, {19, 1, 17}},
  };
  for (const Case& c : cases) {
    Draw(ScheduleKind::kTst, c.text);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(NumberBar(8 * i), c.bars[static_cast<size_t>(i)]) << c.text << " hour " << 8 * i;
      const int column = 7 + 24 * i;
      EXPECT_NE(Text(c.codeRows[static_cast<size_t>(i)], column, column), " ") << c.text << " hour " << 8 * i;
    }
  }
  // Values below the smallest shown (PCT, below 0) stay in the graph.
  Draw(ScheduleKind::kPct, "/P/1/2/3/0/-30/8/38/24");
  EXPECT_EQ(NumberBar(0), "");  // no bar; the value on row 20
  EXPECT_EQ(Text(20, 7, 9), "-30");
  EXPECT_EQ(Text(21, 7, 7), "\xC5");
}

TEST_F(GraphTest, EmptyPeriodsHaveNoValueAndAnEmptyScheduleOnlyItsAxes) {
  Draw(ScheduleKind::kPct, "/P/1/2/3/0/20/6/50/6/30/24");
  // Of the two at 6 only the second one has hours: 30 of 50 is 23 half rows.
  EXPECT_EQ(NumberBar(6), Full(11) + "_");
  EXPECT_EQ(Text(8, 25, 26), "30");
  for (int row = 1; row <= 20; ++row) EXPECT_EQ(Text(row, 7, 80).find("50"), std::string::npos) << row;
  const std::string normalised = Draw(ScheduleKind::kTod, "/");
  EXPECT_EQ(normalised, "////24");
  EXPECT_TRUE(Blank(17, 80));
  EXPECT_EQ(Text(2, 11, 14), "Peak");
}

TEST_F(GraphTest, TheWaitTakesOneKeyWholeFromTheKeyboardAlone) {
  WithMouse();
  input->Click(30, 10).Extended(59);  // a click, then F1 (0 and its scan code)
  input->Idle();
  const std::string shown = schedule::ShowScheduleGraph(tk, ScheduleKind::kTod, "/D/1/2/3/12/PEAK/0/OFFPK");
  EXPECT_EQ(shown, "D/1/2/3/0/OFFPK/12/PEAK/24");
  EXPECT_FALSE(test.machine.keyboard.Waiting());
  EXPECT_EQ(Text(25, 26, 53), "Press any key to continue...");
  EXPECT_EQ(LevelBar(12), Full(19));
}

}  // namespace

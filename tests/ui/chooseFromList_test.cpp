#include "ui/chooseFromList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "toolkitFixture.h"
#include "ui/keyCodes.h"

namespace {

using testing_support::ToolkitTest;
namespace key = ui::key;

// The list of the file chooser: height 17 in columns 1 to 80 from row 3, so
// entries on rows 4 to 20 and the scroll marks on row 21 from column 35.
constexpr int kTop = 3;
constexpr int kHeight = 17;
constexpr int kBottom = kTop + kHeight + 1;

struct ListTest : ToolkitTest {
  ui::KeyCode k = 0;

  void Fill(int count) {
    text::ClearList(tk.list);
    for (int i = 1; i <= count; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "Entry %02d", i);
      text::AddToList(tk.list, test.machine.heap, text);
    }
  }
  int Choose(const ui::KeySet& exitKeys, bool sorted = false) {
    return ui::ChooseFromList(tk, k, "FILES", "Choose a file", kHeight, 1, kTop, 80, exitKeys, sorted);
  }
  // What the box shows, one entry a row, "|" between rows; empty rows end it.
  std::string Page() const {
    std::string page;
    for (int row = kTop + 1; row < kBottom; ++row) {
      std::string t = Text(row, 2, 79);
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      if (t.empty()) break;
      page += (page.empty() ? "" : "|") + t;
    }
    return page;
  }
  static std::string Entries(int first, int last) {
    std::string page;
    for (int i = first; i <= last; ++i) {
      char text[32];
      std::snprintf(text, sizeof text, "Entry %02d", i);
      page += (page.empty() ? "" : "|") + std::string(text);
    }
    return page;
  }
  std::string Marks() const { return Text(kBottom, 35, 44); }
  // The row the bar is on (0: none).
  int BarRow() const {
    for (int row = kTop + 1; row < kBottom; ++row)
      if (Attr(4, row) == tk.display.barAttr) return row;
    return 0;
  }
};

const std::string kEdge2 = "\xCD\xCD";

TEST_F(ListTest, FortyEntriesOfHeightSeventeen) {
  Fill(40);
  input
      ->Check([&] {
        EXPECT_EQ(Page(), Entries(1, 17));
        EXPECT_EQ(BarRow(), 4);
        EXPECT_EQ(Text(4, 3, 12), " Entry 01 ");
        EXPECT_EQ(Attrs(4, 3, 12), std::string(10, 'A'));
        EXPECT_EQ(Attrs(5, 3, 12), std::string(10, 'B'));
        EXPECT_EQ(Marks(), kEdge2 + " more \x19 ");
        EXPECT_EQ(Text(25), "\x18 \x19 Home End PgUp PgDn-move  F3-select choice" + std::string(32, ' ') + "Esc");
        EXPECT_EQ(Attrs(25, 1, 45), std::string(22, 'B') + std::string(7, 'D') + "BB" + std::string(14, 'D'));
        EXPECT_EQ(Text(23, 34, 46), "Choose a file");
        EXPECT_NE(Text(kTop).find(" FILES "), std::string::npos);
      })
      .Extended(81)  // PgDn
      .Check([&] {
        EXPECT_EQ(Page(), Entries(18, 34));
        EXPECT_EQ(BarRow(), 4);
        EXPECT_EQ(Marks(), " \x18 more \x19 ");
      })
      .Extended(79)  // End
      .Check([&] {
        EXPECT_EQ(Page(), "Entry 40");
        EXPECT_EQ(BarRow(), 4);
        EXPECT_EQ(Marks(), " \x18 more " + kEdge2);
      })
      .Extended(80)  // Down wraps
      .Check([&] {
        EXPECT_EQ(Page(), Entries(1, 17));
        EXPECT_EQ(BarRow(), 4);
        EXPECT_EQ(Marks(), kEdge2 + " more \x19 ");
      })
      .Extended(72)  // Up on entry 1: the last entry on the first row
      .Check([&] {
        EXPECT_EQ(Page(), "Entry 40");
        EXPECT_EQ(BarRow(), 4);
      })
      .Key(27);
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}), 40);
  EXPECT_EQ(k, key::kEsc);
}

TEST_F(ListTest, MovesWithinAndAcrossPages) {
  Fill(40);
  input->Extended(80)
      .Extended(80)
      .Check([&] {
        EXPECT_EQ(BarRow(), 6);
        EXPECT_EQ(Page(), Entries(1, 17));  // not redrawn
      })
      .Extended(73)  // PgUp from entry 3 on row 6: back to entry 1
      .Check([&] { EXPECT_EQ(BarRow(), 4); })
      .Extended(81)
      .Extended(80)
      .Extended(80)  // entry 20 on row 6
      .Extended(81)  // PgDn: the first entry of the next page, 35
      .Check([&] {
        EXPECT_EQ(Page(), Entries(35, 40));
        EXPECT_EQ(Marks(), " \x18 more " + kEdge2);
      })
      .Extended(73)  // PgUp: 35 - 17 = 18
      .Check([&] { EXPECT_EQ(Page(), Entries(18, 34)); })
      .Extended(72)  // Up on the first row scrolls by one
      .Check([&] {
        EXPECT_EQ(Page(), Entries(17, 33));
        EXPECT_EQ(BarRow(), 4);
      })
      .Extended(71)  // Home
      .Check([&] { EXPECT_EQ(Page(), Entries(1, 17)); });
  for (int i = 0; i < 16; ++i) input->Extended(80);
  input
      ->Check([&] { EXPECT_EQ(BarRow(), 20); })
      .Extended(80)  // Down from the last row: a new page at 18
      .Check([&] {
        EXPECT_EQ(Page(), Entries(18, 34));
        EXPECT_EQ(BarRow(), 4);
      })
      .Key(13)  // Enter is refused: 1 is not an exit key
      .Check([&] { EXPECT_EQ(test.speaker->tones.size(), 1u); })
      .Extended(61);
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}), 18);
  EXPECT_EQ(k, key::kF3);
}

TEST_F(ListTest, ShortListHasNoMarksAndAnotherExitKeyEndsIt) {
  Fill(3);
  ui::WriteAt(tk, "kept", 1, 23, tk.display.brightAttr);
  input->Check([&] {
         EXPECT_EQ(Text(23, 1, 4), "kept");  // no prompt given: the message line stays
         EXPECT_EQ(Page(), Entries(1, 3));
         EXPECT_EQ(Marks(), std::string(10, '\xCD'));
         EXPECT_EQ(Text(25, 1, 30), "\x18 \x19 Home End PgUp PgDn-move   ");  // no F3 legend
       })
      .Extended(80)
      .Extended(63);  // F5
  EXPECT_EQ(ui::ChooseFromList(tk, k, "FILES", "", kHeight, 1, kTop, 80, ui::KeySet{191}, false), 2);
  EXPECT_EQ(k, 191);
}

TEST_F(ListTest, ClicksChooseEntriesAndScroll) {
  WithMouse();
  Fill(40);
  input->Click(30, 8).Idle();  // entry 5
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}), 5);
  EXPECT_EQ(k, key::kF3);

  // Browse only: a click moves the bar, Esc ends.
  input->Click(30, 8)
      .Check([&] { EXPECT_EQ(BarRow(), 8); })
      .Click(43, kBottom)  // the down arrow of the scroll mark
      .Check([&] { EXPECT_EQ(BarRow(), 9); })
      .Click(30, 2)  // above the box: nothing
      .Check([&] { EXPECT_EQ(BarRow(), 9); })
      .Key(27);
  EXPECT_EQ(Choose(ui::KeySet{}), 6);
  EXPECT_EQ(k, key::kEsc);
  EXPECT_EQ(tk.mouseRows, (ui::KeySet{255, 21, 22, 23, 24, 25}));
}

TEST_F(ListTest, ClickBelowTheLastEntryDoesNothing) {
  WithMouse();
  Fill(40);
  input->Extended(79)  // End: entry 40 alone on row 4
      .Click(30, 10)
      .Check([&] { EXPECT_EQ(BarRow(), 4); })
      .Click(42, kBottom)  // "more" of the upward mark: no key, ignored
      .Check([&] { EXPECT_EQ(BarRow(), 4); })
      .Click(36, kBottom)  // its arrow: Up
      .Check([&] {
        EXPECT_EQ(Page(), Entries(39, 40));  // Up from the first row scrolls by one
      })
      .Key(27);
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}), 39);
}

TEST_F(ListTest, MarkedAndMarkerEntries) {
  text::ClearList(tk.list);
  for (const std::string& t : {std::string("SUB"), std::string("\0..", 3), std::string("\xFF[ C: ]"),
                              std::string("B"), std::string("\0\xFF" "both", 6)})
    text::AddToList(tk.list, test.machine.heap, t);
  input->Check([&] {
         EXPECT_EQ(Page(), "..|both|B|SUB|[ C: ]");
         EXPECT_EQ(Attrs(5, 3, 8), "DDDDDD");  // markers dim, not shown
         EXPECT_EQ(Attrs(6, 3, 5), "BBB");
         EXPECT_EQ(Attrs(8, 3, 10), "DDDDDDDD");
         EXPECT_EQ(Attrs(4, 3, 6), "AAAA");  // the bar keeps its colour
       })
      .Key(27);
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}, true), 2);

  // A marked entry (negative order) between ">" and "<", drawn by the pieces.
  tk.list.Order(4) = -4;
  ui::DrawListEntry(tk, 4, 12, tk.display.brightAttr, ui::ListBox{1, 1, 80, 20});
  EXPECT_EQ(Text(12, 3, 5), ">B<");
}

TEST_F(ListTest, ChoosingRestoresTheShiftDisplayFlag) {
  Fill(2);
  tk.shiftDisplayOn = true;
  input->Shift(platform::shift::kLeftShift)
      .Check([&] {
        EXPECT_FALSE(tk.shiftDisplayOn);
        EXPECT_EQ(Text(24, 70, 80), std::string(11, ' '));  // no date while the list is up
      })
      .Shift(0)
      .Key(27);
  Choose(ui::KeySet{});
  EXPECT_TRUE(tk.shiftDisplayOn);
}

TEST_F(ListTest, AnEmptyListReturnsNothing) {
  text::ClearList(tk.list);
  input->Extended(80).Extended(72).Extended(81).Extended(61);
  EXPECT_EQ(Choose(ui::KeySet{key::kF3}), 0);
  EXPECT_EQ(k, key::kF3);
}

}  // namespace

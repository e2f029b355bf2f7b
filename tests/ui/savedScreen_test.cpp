/*
 * Checks that the screen can be copied to the heap, drawn over and put back byte for byte, with
 * the heap budget ending where it began. SaveScreen hands back an optional that holds the heap
 * charge until RestoreScreen empties it or it goes out of scope.
 */
#include "ui/savedScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, SaveAndRestoreTheWholeScreen) {
  ui::WriteAt(tk, "before", 1, 1, tk.display.brightAttr);
  ui::WriteAt(tk, "corner", 75, 25, tk.display.barAttr);
  const std::string before = Screen();
  const size_t freeBefore = test.machine.heap.TotalFree();

  std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
  ASSERT_TRUE(saved.has_value());
  // 80 columns by 25 rows, with a character and an attribute byte per cell: 2000 * 2 = 4000.
  EXPECT_EQ(saved->Size(), 4000u);
  EXPECT_EQ(test.machine.heap.TotalFree(), freeBefore - 4000 - 6);  // the copy and its record

  ui::ClearArea(tk, 1, 1, 80, 25);
  ui::WriteAt(tk, "dialogue", 30, 12, tk.display.reverseAttr);
  ui::RestoreScreen(tk, saved);
  EXPECT_FALSE(saved.has_value());
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(test.machine.heap.TotalFree(), freeBefore);

  ui::RestoreScreen(tk, saved);  // nothing saved: nothing happens
  EXPECT_EQ(Screen(), before);
}

TEST_F(ToolkitTest, SaveScreenDeclinesWhenTheHeapIsFull) {
  struct Case {
    size_t freeBytes;
    bool saves;
  };
  // 4000 + 6 = 4006 is the smallest heap that saves.
  for (const Case& c : {Case{9, false}, Case{10, false}, Case{4005, false}, Case{4006, true}}) {
    test.machine.heap = platform::HeapBudget(c.freeBytes);
    {
      // The inner scope ends the copy's life before the total is read again.
      std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
      EXPECT_EQ(saved.has_value(), c.saves) << c.freeBytes;
    }
    EXPECT_EQ(test.machine.heap.TotalFree(), c.freeBytes) << c.freeBytes << ": the record went back";
  }
}

}  // namespace

/*
 * Checks heap texts and the string list built on them by watching the free total of a HeapBudget.
 * A text costs its length plus one byte, so each expected total can be worked out from the
 * strings. The list cuts its entries, refuses new ones when memory or places run out, and numbers
 * them from 1.
 */
#include "ui/stringList.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/heapText.h"

namespace {

TEST(HeapText, TakesLengthPlusOneBytes) {
  platform::HeapBudget heap(10000);
  {
    ui::HeapText name = ui::MakeHeapText(heap, "PUMP");
    EXPECT_EQ(name.View(), "PUMP");
    EXPECT_EQ(heap.TotalFree(), 10000u - 5);
    ui::HeapText empty = ui::MakeHeapText(heap, "");
    EXPECT_EQ(heap.TotalFree(), 10000u - 6);
    ui::HeapText longest = ui::MakeHeapText(heap, std::string(300, 'x'));  // a text holds 255
    EXPECT_EQ(longest.View(), std::string(255, 'x'));
    EXPECT_EQ(heap.TotalFree(), 10000u - 6 - 256);
    ui::FreeHeapText(name);
    // Freeing PUMP returns its 5 bytes, leaving 1 for the empty text and 256 for the longest.
    EXPECT_EQ(heap.TotalFree(), 10000u - 1 - 256);
  }
  // Leaving the scope releases the other two texts, and the one already freed is not credited
  // twice.
  EXPECT_EQ(heap.TotalFree(), 10000u);
}

TEST(StringList, AddKeepsEightyCharactersAndClearFreesAll) {
  platform::HeapBudget heap(100000);
  ui::StringList list;
  ui::ClearList(list);  // empty: nothing happens
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(heap.TotalFree(), 100000u);

  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<char>('A' + i % 26));
  ui::AddToList(list, heap, hundred);
  ui::AddToList(list, heap, "second");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entry(1), hundred.substr(0, 80));
  EXPECT_EQ(list.Entry(2), "second");
  // The cut entry costs 80 + 1 bytes and "second" costs 6 + 1.
  EXPECT_EQ(heap.TotalFree(), 100000u - 81 - 7);

  ui::ClearList(list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(heap.TotalFree(), 100000u);
  ui::AddToList(list, heap, "again");  // filled anew after clearing
  EXPECT_EQ(list.Entry(1), "again");
}

TEST(StringList, DropsTextsWhenTwoThousandBytesOrLessAreFree) {
  platform::HeapBudget heap(2000 + 4);
  ui::StringList list;
  ui::AddToList(list, heap, "abc");  // 2004 free: added, 2000 left
  ui::AddToList(list, heap, "d");    // 2000 free: dropped
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(heap.TotalFree(), 2000u);
}

TEST(StringList, HoldsAtMostAThousandEntries) {
  platform::HeapBudget heap(100000);
  ui::StringList list;
  // These texts need under 4000 bytes in all, so the limit met here is the count and not the
  // memory.
  for (int i = 1; i <= 1001; ++i) ui::AddToList(list, heap, std::to_string(i));
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(list.Entry(1000), "1000");
  list.ResetOrder();
  EXPECT_EQ(list.Order(1), 1);
  EXPECT_EQ(list.Order(1000), 1000);
}

}  // namespace

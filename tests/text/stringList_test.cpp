#include "text/stringList.h"

#include <gtest/gtest.h>

#include <string>

#include "text/heapText.h"

namespace {

TEST(HeapText, TakesLengthPlusOneBytes) {
  platform::HeapBudget heap(10000);
  {
    text::HeapText name = text::MakeHeapText(heap, "PUMP");
    EXPECT_EQ(name.View(), "PUMP");
    EXPECT_EQ(heap.TotalFree(), 10000u - 5);
    text::HeapText empty = text::MakeHeapText(heap, "");
    EXPECT_EQ(heap.TotalFree(), 10000u - 6);
    text::HeapText longest = text::MakeHeapText(heap, std::string(300, 'x'));  // a text holds 255
    EXPECT_EQ(longest.View(), std::string(255, 'x'));
    EXPECT_EQ(heap.TotalFree(), 10000u - 6 - 256);
    text::FreeHeapText(name);
    EXPECT_EQ(heap.TotalFree(), 10000u - 1 - 256);
  }
  EXPECT_EQ(heap.TotalFree(), 10000u);
}

TEST(StringList, AddKeepsEightyCharactersAndClearFreesAll) {
  platform::HeapBudget heap(100000);
  text::StringList list;
  text::ClearList(list);  // empty: nothing happens
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(heap.TotalFree(), 100000u);

  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(static_cast<char>('A' + i % 26));
  text::AddToList(list, heap, hundred);
  text::AddToList(list, heap, "second");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Entry(1), hundred.substr(0, 80));
  EXPECT_EQ(list.Entry(2), "second");
  EXPECT_EQ(heap.TotalFree(), 100000u - 81 - 7);

  text::ClearList(list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(heap.TotalFree(), 100000u);
  text::AddToList(list, heap, "again");  // filled anew after clearing
  EXPECT_EQ(list.Entry(1), "again");
}

TEST(StringList, DropsTextsWhenTwoThousandBytesOrLessAreFree) {
  platform::HeapBudget heap(2000 + 4);
  text::StringList list;
  text::AddToList(list, heap, "abc");  // 2004 free: added, 2000 left
  text::AddToList(list, heap, "d");    // 2000 free: dropped
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(heap.TotalFree(), 2000u);
}

TEST(StringList, HoldsAtMostAThousandEntries) {
  platform::HeapBudget heap(100000);
  text::StringList list;
  for (int i = 1; i <= 1001; ++i) text::AddToList(list, heap, std::to_string(i));
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(list.Entry(1000), "1000");
  list.ResetOrder();
  EXPECT_EQ(list.Order(1), 1);
  EXPECT_EQ(list.Order(1000), 1000);
}

}  // namespace

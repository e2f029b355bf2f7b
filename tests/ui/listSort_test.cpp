#include "ui/listSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListSort, TextComparisonIsByteWise) {
  EXPECT_TRUE(ui::TextGreater("abc", "ab"));  // a prefix is smaller
  EXPECT_FALSE(ui::TextGreater("ab", "abc"));
  EXPECT_FALSE(ui::TextGreater("ab", "ab"));
  EXPECT_TRUE(ui::TextGreater("\xFF", "z"));  // unsigned: 255 after everything
  EXPECT_TRUE(ui::TextGreater("A", std::string(1, '\0')));
  EXPECT_TRUE(ui::TextGreater("a", "B"));  // case counts
}

TEST(ListSort, DiminishingIncrementOrder) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{}, {}},
      {{"x"}, {1}},
      {{"b", "a", "b", "a", "c"}, {2, 4, 1, 3, 5}},
      // The gap-2 pass moves the second "a" in front of the first: equal
      // texts come out in this order, not in list order.
      {{"c", "a", "a", "d"}, {3, 2, 1, 4}},
      {{"SUB", std::string("\0..", 3), "\xFF[ C: ]", "B"}, {2, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    platform::HeapBudget heap;
    ui::StringList list;
    for (const std::string& t : c.texts) ui::AddToList(list, heap, t);
    list.ResetOrder();
    ui::SortListOrder(list);
    std::vector<int> order;
    for (int p = 1; p <= list.Count(); ++p) order.push_back(list.Order(p));
    EXPECT_EQ(order, c.order) << ::testing::PrintToString(c.texts);
    EXPECT_EQ(list.Order(list.Count() + 1), list.Count() + 1);  // the rest untouched
  }
}

}  // namespace

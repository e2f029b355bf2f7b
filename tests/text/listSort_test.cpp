#include "text/listSort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ListSort, TextComparisonIsByteWise) {
  EXPECT_TRUE(text::TextGreater("abc", "ab"));  // a prefix is smaller
  EXPECT_FALSE(text::TextGreater("ab", "abc"));
  EXPECT_FALSE(text::TextGreater("ab", "ab"));
  EXPECT_TRUE(text::TextGreater("\xFF", "z"));  // unsigned: 255 after everything
  EXPECT_TRUE(text::TextGreater("A", std::string(1, '\0')));
  EXPECT_TRUE(text::TextGreater("a", "B"));  // case counts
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
    text::StringList list;
    for (const std::string& t : c.texts) text::AddToList(list, heap, t);
    list.ResetOrder();
    text::SortListOrder(list);
    std::vector<int> order;
    for (int p = 1; p <= list.Count(); ++p) order.push_back(list.Order(p));
    EXPECT_EQ(order, c.order) << ::testing::PrintToString(c.texts);
    EXPECT_EQ(list.Order(list.Count() + 1), list.Count() + 1);  // the rest untouched
  }
}

}  // namespace

// The low-memory watch and the lookups by number.
#include "data/inputData.h"

#include <gtest/gtest.h>

#include "dataFixture.h"

namespace data_test {
namespace {

// Checks the low-memory flag, which works as a latch with two marks, and the helpers that turn
// one-based numbers into alternatives and pages. CheckMemory sets lowMemory below 13000 free bytes
// and clears it from 14000 up. In between the flag keeps its last value, so the steps depend on
// their order: 13000 reads false at first but true after 12999. Plain lookups give null outside
// the lists, while ShownAlternative falls back to a screen's last one.
TEST_F(DataTest, LowMemoryHoldsUntil14000BytesAreFree) {
  test.machine.heap = platform::HeapBudget(20000);
  Use({Shape(1, 1, {""})});
  struct Step {
    size_t freeBytes;
    bool want;
  };
  const Step steps[] = {{13000, false}, {12999, true}, {13000, true}, {13999, true}, {14000, false},
                        {13500, false}, {13000, false}, {1000, true},  {14001, false}};
  for (const auto& step : steps) {
    // The block lives for one step, so each step starts again from 20000 free bytes.
    platform::HeapBlock hog(test.machine.heap, 20000 - step.freeBytes);
    EXPECT_EQ(data::CheckMemory(*data), step.want) << step.freeBytes << " bytes free";
    EXPECT_EQ(data->lowMemory, step.want);
  }
}

TEST_F(DataTest, LookupsByNumberFindNothingOutsideTheLists) {
  Start({Shape(3, 2, {""}), Shape(3, 1, {""})});
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 2), page, false, false));
  Fill(1, 2, 2, {"here"});
  EXPECT_EQ(data::PageAt(*data::AlternativeAt(*data, 1, 2), 2)->Text(), "here");
  EXPECT_EQ(data::AlternativeAt(*data, 1, 3), nullptr);
  EXPECT_EQ(data::AlternativeAt(*data, 1, 0), nullptr);
  EXPECT_EQ(data::AlternativeAt(*data, 3, 1), nullptr);
  EXPECT_EQ(data::AlternativeAt(*data, 0, 1), nullptr);
  EXPECT_EQ(data::PageAt(Alt(1, 2), 3), nullptr);
  EXPECT_EQ(data::PageAt(Alt(1, 2), 0), nullptr);
}

TEST_F(DataTest, AScreenIsShownWithItsLastAlternativeWhenItHoldsFewer) {
  Start({Shape(3, 3, {""}), Shape(3, 2, {""})});
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  EXPECT_EQ(data->currentAlternative, 3);
  EXPECT_EQ(data::ShownAlternative(*data, 1), &Alt(1, 3));
  EXPECT_EQ(data::ShownAlternative(*data, 2), &Alt(2, 2));
  data->currentAlternative = 1;
  EXPECT_EQ(data::ShownAlternative(*data, 2), &Alt(2, 1));
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 1), page, false, false));
  // AddPage leaves currentPage alone, so the move is made by hand.
  Alt(2, 1).currentPage = 2;
  EXPECT_EQ(data::ShownPage(Alt(2, 1)), &Alt(2, 1).pages[1]);
}

}  // namespace
}  // namespace data_test

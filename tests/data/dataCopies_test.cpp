// Copying the previous page, and the previous alternative of the current
// section.
#include "data/dataCopies.h"

#include <gtest/gtest.h>

#include "dataFixture.h"

namespace data_test {
namespace {

using Texts_ = std::vector<std::string>;

TEST_F(DataTest, APageTakesTheValuesOfThePageBefore) {
  Start({Shape(3, 1, {"", ""})});
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
  Fill(1, 1, 1, {"A", "B"});
  Fill(1, 1, 2, {"C"});
  data->dataChanged = false;
  data::CopyPreviousPageData(*data, Alt(1, 1), 1);  // page 1 has none before it
  EXPECT_EQ(Texts(1, 1), (Texts_{"A/B", "C"}));
  EXPECT_FALSE(data->dataChanged);
  data::CopyPreviousPageData(*data, Alt(1, 1), 2);
  EXPECT_EQ(Texts(1, 1), (Texts_{"A/B", "A/B"}));
  EXPECT_TRUE(data->dataChanged);  // a copy is a change to save
}

struct CopyAlternativeTest : DataTest {
  // Section 1: screens 1 and 2; section 2: screen 3. Screen 2 takes part in
  // three alternatives, screen 1 in one.
  void SetUpData(int maxPagesOfScreen2) {
    Start({Shape(1, 1, {""}), Shape(maxPagesOfScreen2, 3, {""}), Shape(3, 3, {""}, "SECOND")});
    int page = 1;
    ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 1), page, false, false));
    ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 1), page, false, false));
    Fill(2, 1, 1, {"P1"});
    Fill(2, 1, 2, {"P2", "x"});
    Fill(2, 1, 3, {"", "P3"});
    Fill(3, 1, 1, {"other"});
    ASSERT_TRUE(data::AddAlternative(*data, false, false));
    data->dataChanged = false;
  }
};

TEST_F(CopyAlternativeTest, ThreePagesMakeThreePages) {
  SetUpData(3);
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(2, 2), (Texts_{"P1", "P2/x", "/P3"}));  // one reused, two added
  EXPECT_EQ(Alt(2, 2).currentPage, 1);
  EXPECT_EQ(Texts(3, 2), Texts_{""});  // another section
  EXPECT_EQ(Texts(1, 1), Texts_{""});  // screen 1 has no second alternative
  EXPECT_TRUE(data->dataChanged);
}

TEST_F(CopyAlternativeTest, TheCopyReplacesThePagesAlreadyThere) {
  SetUpData(3);
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 2), page, false, false));
  Fill(2, 2, 1, {"mine"});
  Fill(2, 2, 2, {"also mine"});
  Alt(2, 2).currentPage = 2;
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(2, 2), (Texts_{"P1", "P2/x", "/P3"}));

  // More pages than the previous alternative: the extra ones go.
  data->currentAlternative = 1;
  data::RemovePage(*data, Alt(2, 1), 3);
  data::RemovePage(*data, Alt(2, 1), 2);
  Alt(2, 2).currentPage = 3;
  data->currentAlternative = 2;
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(2, 2), Texts_{"P1"});
  EXPECT_EQ(Alt(2, 2).currentPage, 1);
}

TEST_F(CopyAlternativeTest, NothingToCopyIntoTheFirstAlternative) {
  SetUpData(3);
  data->currentAlternative = 1;
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(2, 2), Texts_{""});
  EXPECT_EQ(Texts(2, 1), (Texts_{"P1", "P2/x", "/P3"}));
  EXPECT_FALSE(data->dataChanged);
}

TEST_F(CopyAlternativeTest, TheCurrentSectionIsCopied) {
  SetUpData(3);
  data->currentSection = 2;
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(3, 2), Texts_{"other"});
  EXPECT_EQ(Texts(2, 2), Texts_{""});
}

TEST_F(CopyAlternativeTest, LowMemoryStopsTheAddedPages) {
  SetUpData(3);
  platform::HeapBlock hog(test.machine.heap, test.machine.heap.TotalFree() - 13010);
  data::CopyPreviousAlternativeData(*data);
  EXPECT_EQ(Texts(2, 2), (Texts_{"P1", "P2/x"}));  // the second page went below the mark
  EXPECT_TRUE(data->lowMemory);
}

}  // namespace
}  // namespace data_test

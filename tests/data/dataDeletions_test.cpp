// Deleting pages, alternatives and sections, and clearing all input.
#include "data/dataDeletions.h"

#include <gtest/gtest.h>

#include "data/sections.h"
#include "dataFixture.h"

namespace data_test {
namespace {

using Texts_ = std::vector<std::string>;

TEST_F(DataTest, DeletingAPageMakesItsNeighbourCurrent) {
  struct Row {
    int pages;
    int current;
    Texts_ left;
    int nowCurrent;
  };
  const Row rows[] = {
      {3, 3, {"P1", "P2"}, 2},  // the last page: the one before is current and last
      {3, 2, {"P1", "P3"}, 1},
      {2, 1, {"P2"}, 1},        // page 1: the second takes its place
      {1, 1, {"P1"}, 1},        // an only page stays
  };
  for (const Row& row : rows) {
    Start({Shape(3, 1, {""})});
    for (int p = 1; p <= row.pages; ++p) {
      int last = p - 1;
      if (p > 1) {
        ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), last, false, false));
      }
      Fill(1, 1, p, {"P" + std::to_string(p)});
    }
    Alt(1, 1).currentPage = row.current;
    EXPECT_EQ(data::DeleteCurrentPage(*data, Alt(1, 1)), row.pages > 1);
    EXPECT_EQ(Texts(1, 1), row.left) << row.pages << " pages, page " << row.current;
    EXPECT_EQ(Alt(1, 1).currentPage, row.nowCurrent) << row.pages << " pages, page " << row.current;
  }
}

// Screen 1 of one alternative; screen 2 of five, screen 3 of three (it holds
// fewer than the input), screen 4 of one; each alternative k of each screen
// holds the text "s:k" for its own screen s.
struct DeleteAlternativeTest : DataTest {
  void SetUp() override {
    DataTest::SetUp();
    Start({Shape(1, 1, {"", ""}), Shape(1, 5, {"d"}), Shape(1, 3, {"d"}), Shape(1, 1, {"d"})});
    for (int k = 2; k <= 5; ++k) ASSERT_TRUE(data::AddAlternative(*data, false, false));
    for (int s = 2; s <= 4; ++s)
      for (int k = 1; k <= data->screens[static_cast<size_t>(s - 1)].AlternativeCount(); ++k) {
        Fill(s, k, 1, {std::to_string(s) + ":" + std::to_string(k)});
        Alt(s, k).inUse = 1;
      }
  }
  Texts_ Column(int s) {
    Texts_ texts;
    for (const auto& a : data->screens[static_cast<size_t>(s - 1)].alternatives)
      texts.push_back(std::string(a.pages.front().Text()) + (a.inUse ? "" : "-"));
    return texts;
  }
};

TEST_F(DeleteAlternativeTest, EveryScreenThatHoldsItLosesItSoPartnersStayTogether) {
  data->currentAlternative = 2;
  data::DeleteCurrentAlternative(*data, true);
  EXPECT_EQ(data->alternativeCount, 4);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(Column(2), (Texts_{"2:1", "2:3", "2:4", "2:5"}));
  // Alternative 3 of the input (once 4) had no data of its own here; the
  // screen gets a new one in its place, with the defaults, not in use.
  EXPECT_EQ(Column(3), (Texts_{"3:1", "3:3", "d-"}));
  EXPECT_EQ(Column(4), (Texts_{"4:1"}));  // one alternative, shared by all
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 4, 3, 1}));
}

TEST_F(DeleteAlternativeTest, TheLastOneGoesAndCurrentFollows) {
  data->currentAlternative = 5;
  data::DeleteCurrentAlternative(*data, false);
  EXPECT_EQ(data->currentAlternative, 4);
  EXPECT_EQ(Column(2), (Texts_{"2:1", "2:2", "2:3", "2:4"}));
  EXPECT_EQ(Column(3), (Texts_{"3:1", "3:2", "3:3"}));  // it had no alternative 5
  for (int k = 4; k >= 1; --k) data::DeleteCurrentAlternative(*data, false);
  EXPECT_EQ(data->alternativeCount, 1) << "the only alternative stays";
  EXPECT_EQ(Column(2), (Texts_{"2:1"}));
  EXPECT_EQ(Column(3), (Texts_{"3:1"}));
}

TEST_F(DataTest, DeletingASectionSkipsScreensWithoutThatAlternative) {
  // Section 2: screen 2 of three alternatives, screen 3 of one.
  Start({Shape(1, 1, {""}), Shape(1, 3, {""}, "SECOND"), Shape(1, 1, {""})});
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  for (int k = 1; k <= 2; ++k) Alt(2, k).inUse = 1;
  Alt(3, 1).inUse = 1;
  data::FindSectionOfScreen(*data, 3);
  data->currentAlternative = 2;
  data::DeleteCurrentSection(*data);
  EXPECT_EQ(Alt(2, 2).inUse, 0);
  EXPECT_EQ(Alt(2, 1).inUse, 1);
  EXPECT_EQ(Alt(3, 1).inUse, 1) << "screen 3 has no alternative 2; its one belongs to alternative 1 too";
}

TEST_F(DataTest, ClearingAllInputLeavesTheDataAsANewFileStarts) {
  const std::vector<ScreenShape> shapes = {Shape(1, 1, {"", "a"}), Shape(3, 3, {"b"}), Shape(2, 3, {"c"}, "SECOND")};
  Start(shapes, true);
  data::MarkSectionInUse(*data, 1);
  const Texts_ fresh2 = Texts(2, 1), fresh3 = Texts(3, 1);

  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 2), page, false, false));
  Fill(2, 1, 1, {"typed"});
  data->currentScreen = 3;
  data::FindSectionOfScreen(*data, 3);
  data::ClearAllInputData(*data, true);

  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(data->currentScreen, 1);
  EXPECT_EQ(data->currentSection, 1);
  EXPECT_EQ(Texts(2, 1), fresh2);
  EXPECT_EQ(Texts(3, 1), fresh3);
  // The first section belongs to the saved input as at the start; the
  // second waits for a change.
  EXPECT_EQ(Alt(1, 1).inUse, 1);
  EXPECT_EQ(Alt(2, 1).inUse, 1);
  EXPECT_EQ(Alt(3, 1).inUse, 0);
  EXPECT_TRUE(data->dataChanged);
}

}  // namespace
}  // namespace data_test

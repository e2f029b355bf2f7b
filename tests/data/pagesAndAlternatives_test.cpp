// Creating pages and alternatives: where new pages go, the default values
// (the file name on screen 1), alternatives on screens of different limits,
// the reset, freeing, and the refusals while memory is low.
#include "data/pagesAndAlternatives.h"

#include <gtest/gtest.h>

#include "dataFixture.h"

namespace data_test {
namespace {

using root::RootBlock;

using Texts_ = std::vector<std::string>;

// Creates, removes and resets pages and alternatives, and compares the texts, the counts and often
// the exact free heap afterwards. AddPage passes the new page's number back through its argument
// and leaves currentPage alone, whereas AddAlternative makes the new alternative current. Both
// refuse while memory is low and then leave lists and numbers as they were; ResetAllData goes
// ahead regardless. Several tests take a heap reading first and expect the same figure back, so
// the place of that reading matters.
TEST_F(DataTest, NewPagesGoWhereTheyAreAsked) {
  struct Case {
    int page;
    bool insertBefore;
    Texts_ want;
    int newPage;
  };
  // Without insertBefore the new page gets the number after the given one; with it, the new page
  // takes the given number and pushes the rest up. So after 2 and before 3 give the same list, A,
  // B, new, C.
  const Case cases[] = {
      {2, false, {"A", "B", "", "C"}, 3},  // appending after page 2 keeps page 3
      {3, false, {"A", "B", "C", ""}, 4},  // after the last page
      {1, true, {"", "A", "B", "C"}, 1},
      {3, true, {"A", "B", "", "C"}, 3},
  };
  for (const auto& c : cases) {
    Start({Shape(9, 1, {""})});
    int page = 1;
    ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
    // The first call set page to 2, so this one appends after page 2 and makes page 3.
    ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
    Fill(1, 1, 1, {"A"});
    Fill(1, 1, 2, {"B"});
    Fill(1, 1, 3, {"C"});
    page = c.page;
    ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, c.insertBefore));
    EXPECT_EQ(Texts(1, 1), c.want) << c.page << (c.insertBefore ? " before" : " after");
    EXPECT_EQ(page, c.newPage);
    EXPECT_EQ(Alt(1, 1).currentPage, 1);  // the caller moves, if it wants to
  }
}

TEST_F(DataTest, ARemovedPageGivesItsHeapBack) {
  Start({Shape(9, 1, {""})});
  const size_t onePage = test.machine.heap.TotalFree();
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
  Fill(1, 1, 2, {"B"});
  Fill(1, 1, 3, {"C"});
  data::RemovePage(*data, Alt(1, 1), 2);
  // Removing page 2 moved C down to its place, so there is no page 3 and the call changes nothing.
  data::RemovePage(*data, Alt(1, 1), 3);  // no longer there
  EXPECT_EQ(Texts(1, 1), (Texts_{"", "C"}));
  // This is C under its new number; with it gone, both added records and both texts are given
  // back.
  data::RemovePage(*data, Alt(1, 1), 2);
  EXPECT_EQ(test.machine.heap.TotalFree(), onePage);
}

TEST_F(DataTest, DefaultsOfScreenOneStartWithTheDataFile) {
  struct Case {
    std::string dataFileName, dataDirectory, firstDefault, want;
  };
  // A data file name replaces the first default altogether. Without one, the directory is put in
  // front, unless the default already carries a drive or a path of its own.
  const Case cases[] = {
      {"D:\\RUNS\\LOAD1", "C:\\DATA", "SAMPLE", "D:\\RUNS\\LOAD1"},
      {"", "C:\\DATA", "SAMPLE", "C:\\DATA\\SAMPLE"},
      {"", "C:\\DATA\\\\", "SAMPLE", "C:\\DATA\\SAMPLE"},  // trailing backslashes go
      {"", "C:\\DATA", "A:SAMPLE", "A:SAMPLE"},
      {"", "C:\\DATA", "OLD\\SAMPLE", "OLD\\SAMPLE"},
      {"", "C:\\DATA", "", "C:\\DATA\\"},  // the cursor then stands after the directory
  };
  for (const auto& c : cases) {
    // Both root values must be set before Start, which lays down the defaults with its last
    // argument true.
    root.Set(RootBlock::dataFileName, c.dataFileName);
    root.Set(RootBlock::dataDirectory, c.dataDirectory);
    Start({Shape(1, 1, {c.firstDefault, " 2 ", "", "X"}), Shape(1, 1, {"SAMPLE", "7"})}, true);
    // Only the first value is treated as a name. The others are packed as usual: " 2 " loses its
    // blanks and the empty third value keeps its slot.
    EXPECT_EQ(Texts(1, 1), Texts_{c.want + "/2//X"}) << c.dataFileName << " | " << c.firstDefault;
    EXPECT_EQ(Texts(2, 1), Texts_{"SAMPLE/7"});  // only screen 1 names the file
  }
}

TEST_F(DataTest, AlternativesGrowOnlyOnScreensThatTakeMore) {
  Start({Shape(1, 3, {"a"}), Shape(1, 1, {"b"}), Shape(1, 2, {"c"})}, true);
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(Texts(1, 2), Texts_{""});  // no defaults asked for
  ASSERT_TRUE(data::AddAlternative(*data, true, false));
  // Each screen stops at its own limit of 3, 1 or 2, while the common count goes on to 3.
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Texts(1, 3), Texts_{"C:\\DATA\\a"});
  // maxAlternativeLimit is 3: no fourth anywhere.
  EXPECT_FALSE(data::AddAlternative(*data, true, false));
  // The refused call must not have touched any list.
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(data->alternativeCount, 3);
  for (int s = 1; s <= 3; ++s) {
    for (const auto& a : data->screens[static_cast<size_t>(s - 1)].alternatives) {
      EXPECT_EQ(a.PageCount(), 1);
      EXPECT_EQ(a.currentPage, 1);
      // Adding alone does not mark an alternative as used.
      EXPECT_EQ(a.inUse, 0);
    }
  }
}

TEST_F(DataTest, AnInsertedAlternativeTakesTheCurrentNumber) {
  Start({Shape(1, 3, {""}), Shape(1, 3, {""})});
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  Fill(1, 1, 1, {"first"});
  Fill(1, 2, 1, {"second"});
  Fill(2, 2, 1, {"second"});
  data->currentAlternative = 2;
  // The new alternative becomes number 2 on both screens and the old second one moves up to 3, so
  // the current number stays the same but now means the empty one.
  ASSERT_TRUE(data::AddAlternative(*data, false, true));
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(data->alternativeCount, 3);
  for (int s = 1; s <= 2; ++s) {
    EXPECT_EQ(Texts(s, 2), Texts_{""}) << s;
    EXPECT_EQ(Texts(s, 3), Texts_{"second"}) << s;
  }
  data->currentAlternative = 1;
  ASSERT_FALSE(data::AddAlternative(*data, false, true));  // at the limit
}

TEST_F(DataTest, ResetLeavesOneAlternativeOfOnePageEverywhere) {
  Start({Shape(5, 3, {"a"}), Shape(5, 3, {"b"})});
  // Read while each screen holds one page without text, which is just what a reset without
  // defaults leaves.
  const size_t startFree = test.machine.heap.TotalFree();
  ASSERT_TRUE(data::AddAlternative(*data, true, false));
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, 2), page, true, false));
  Alt(2, 2).currentPage = 2;
  data::ResetAllData(*data, false);
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1}));
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(Texts(2, 1), Texts_{""});
  EXPECT_EQ(Alt(2, 1).currentPage, 1);
  EXPECT_EQ(test.machine.heap.TotalFree(), startFree);  // everything else went back
  // Comes after the heap comparison, because the default texts take heap of their own.
  data::ResetAllData(*data, true);
  EXPECT_EQ(Texts(2, 1), Texts_{"b"});
}

TEST_F(DataTest, ResetMakesItsAlternativeEvenWhenMemoryIsLow) {
  test.machine.heap = platform::HeapBudget(5000);
  // Use sets up the screens without any alternative, so the reset has to create the first ones
  // itself.
  Use({Shape(1, 2, {"a"}), Shape(1, 2, {"b"})});
  EXPECT_FALSE(data::AddAlternative(*data, true, false));
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{0, 0}));
  // A reset has to work with 5000 bytes free, below the 13000 mark, so that each screen has an
  // alternative to show. The low-memory flag stays set all the same.
  data::ResetAllData(*data, true);
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1}));
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(Texts(2, 1), Texts_{"b"});
  EXPECT_TRUE(data->lowMemory);
}

TEST_F(DataTest, LowMemoryRefusesNewPagesAndAlternatives) {
  Start({Shape(3, 3, {"a"}), Shape(3, 3, {"b"})});
  const size_t free = test.machine.heap.TotalFree();
  // Leaves 12999 bytes, one below the mark.
  platform::HeapBlock hog(test.machine.heap, free - 12999);
  int page = 1;
  EXPECT_FALSE(data::AddPage(*data, 1, Alt(1, 1), page, true, false));
  EXPECT_EQ(page, 1);
  EXPECT_FALSE(data::AddAlternative(*data, true, false));
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1}));
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_TRUE(data->lowMemory);
}

TEST_F(DataTest, AnAlternativeIsAddedEverywhereOrNowhere) {
  // Screen 1's new page of defaults takes the heap below the mark, so screen
  // 2 would be left without its alternative: neither keeps it.
  Start({Shape(1, 2, {std::string(60, 'x')}), Shape(1, 2, {"b"})});
  const size_t free = test.machine.heap.TotalFree();
  // 13050 bytes pass the check for screen 1. Its default with the directory in front takes 8 + 60
  // = 68 bytes, which leaves at most 12982, so screen 2 is refused.
  platform::HeapBlock hog(test.machine.heap, free - 13050);
  EXPECT_FALSE(data::AddAlternative(*data, true, false));
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1}));
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(data->currentAlternative, 1);
  // The exact figure shows that screen 1's record, page and text were all given back.
  EXPECT_EQ(test.machine.heap.TotalFree(), 13050u);
}

TEST_F(DataTest, FreeingAnAlternativeGivesItsHeapBackAndLooksAtMemory) {
  Start({Shape(3, 2, {std::string(80, 'x')}), Shape(3, 2, {"b"})}, true);
  const size_t withOne = test.machine.heap.TotalFree();
  ASSERT_TRUE(data::AddAlternative(*data, true, false));
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 2), page, true, false));
  // Leaves 12900 bytes free, so the check that follows sets the flag.
  platform::HeapBlock hog(test.machine.heap, test.machine.heap.TotalFree() - 12900);
  EXPECT_TRUE(data::CheckMemory(*data));
  // Screen 1's second alternative: two pages of 80 characters (the prefixed
  // name is cut to a value's 80) and the records.
  data::RemoveAlternative(*data, 1, 2);
  // Two texts of 80 make 160 and the three records 27, so 12900 grows to 13087.
  EXPECT_EQ(test.machine.heap.TotalFree(), 12900u + 2 * (80 + data::kPageRecordBytes) + data::kAlternativeRecordBytes);
  EXPECT_TRUE(data->lowMemory);  // 13087 is not yet 14000
  data::RemoveAlternative(*data, 2, 2);
  // The filler has to go before the comparison with withOne, which was read without it.
  hog.Reset();
  data::RemoveAlternative(*data, 2, 5);  // none: nothing happens but the check
  EXPECT_EQ(test.machine.heap.TotalFree(), withOne);
  EXPECT_EQ(AlternativeCounts(), (std::vector<int>{1, 1}));
  // The alternative is built just for this call and belongs to no screen, so no list changes.
  data::FreeAlternative(*data, data::Alternative(test.machine.heap));
  EXPECT_FALSE(data->lowMemory);
}

}  // namespace
}  // namespace data_test

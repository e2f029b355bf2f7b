#include "schedule/scheduleText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/heapBudget.h"

namespace {

struct NormaliseCase {
  const char* text;  // as the caller passes it, "/" in front
  const char* normalised;
};

TEST(NormaliseSchedule, PutsThePeriodsInOrderAndClosesTheDay) {
  const NormaliseCase cases[] = {
      // In order and closed: unchanged.
      {"/x/y/z/w/0/OFFPK/12/PEAK/24", "x/y/z/w/0/OFFPK/12/PEAK/24"},
      // Hours as plain whole numbers.
      {"/x/y/z/w/06/A/012/B/ 18/C/24", "x/y/z/w/6/A/12/B/18/C/24"},
      {"/x/y/z/w/12/PEAK/0/OFFPK", "x/y/z/w/0/OFFPK/12/PEAK/24"},
      // The first period moves too.
      {"/x/y/z/w/12/A/0/B", "x/y/z/w/0/B/12/A/24"},
      {"/x/y/z/w/22/A/18/B/6/C/0/D/24", "x/y/z/w/0/D/6/C/18/B/22/A/24"},
      // A moved period goes in front of those of its own start hour.
      {"/x/y/z/w/5/A/12/B/5/C/24", "x/y/z/w/5/C/5/A/12/B/24"},
      // The hour 24 has no code; in the middle it sorts to the end and the
      // day is not closed a second time.
      {"/x/y/z/w/0/A/24/B", "x/y/z/w/0/A/24"},
      {"/x/y/z/w/0/A/24/B/12/C", "x/y/z/w/0/A/12/C/24"},
      // The day closes once, however often 24 was given.
      {"/x/y/z/w/24/A/0/B/24/C", "x/y/z/w/0/B/24"},
      // An empty hour drops its pair.
      {"/x/y/z/w/0/A//B/12/C/24", "x/y/z/w/0/A/12/C/24"},
      {"/x/y/z/w//A/", "x/y/z/w/24"},
      // No whole number reads as 0; past the end of the day reads as 24.
      {"/x/y/z/w/7/A/9x/B", "x/y/z/w/0/B/7/A/24"},
      {"/x/y/z/w/0/A/30/B", "x/y/z/w/0/A/24"},
      {"/x/y/z/w/-2/A/6/B/24", "x/y/z/w/-2/A/6/B/24"},
      {"/x/y/z/w/99999/A/3/B", "x/y/z/w/0/A/3/B/24"},
      // A missing code is empty, a long one cut to 10 characters.
      {"/x/y/z/w/0/A/12", "x/y/z/w/0/A/12//24"},
      {"/x/y/z/w/0/ABCDEFGHIJKL/24", "x/y/z/w/0/ABCDEFGHIJ/24"},
      // No period: the leading values, missing ones empty, and the close.
      {"/x/y/z/w", "x/y/z/w/24"},
      {"/", "////24"},
      {"/NAME/6", "NAME/6///24"},
  };
  platform::HeapBudget heap;
  for (const auto& c : cases) EXPECT_EQ(schedule::NormaliseSchedule(heap, c.text), c.normalised) << c.text;
}

TEST(NormaliseSchedule, ALongTextIsNeitherCutNorMisread) {
  // 255 characters: the leading values, then 24 periods from hour 23 down
  // to 0; the result is longer by the closing hour.
  auto pair = [](int h) { return "/" + std::to_string(h) + "/CODE" + (h < 10 ? "0" : "") + std::to_string(h); };
  std::string descending, ascending;
  for (int h = 23; h >= 0; --h) descending += pair(h);
  for (int h = 0; h <= 23; ++h) ascending += pair(h);
  const std::string rest = "/6/9/WEEKDAY";
  const std::string name(255 - 1 - rest.size() - descending.size(), 'N');
  const std::string text = "/" + name + rest + descending;
  ASSERT_EQ(text.size(), 255u);
  platform::HeapBudget heap;
  EXPECT_EQ(schedule::NormaliseSchedule(heap, text), name + rest + ascending + "/24");
}

TEST(OrderSchedule, FindsTheSmallestAndLargestValueAndGivesTheHeapBack) {
  platform::HeapBudget heap;
  const size_t free = heap.TotalFree();
  {
    // The first period sets both; the code of a later hour 24 is no value.
    schedule::Schedule s = schedule::TakeApartSchedule(heap, "/a/b/c/d/6/50/0/70/12/-5/24/900/18/X");
    EXPECT_EQ(heap.TotalFree(), free - 5 * schedule::kPeriodRecordBytes);
    schedule::OrderSchedule(heap, s);
    EXPECT_EQ(s.smallest, -5);
    EXPECT_EQ(s.largest, 70);
    EXPECT_EQ(schedule::RebuildSchedule(s), "a/b/c/d/0/70/6/50/12/-5/18/X/24");
  }
  EXPECT_EQ(heap.TotalFree(), free);
}

TEST(WholeNumber, ReadsWhatTheValueHoldsOrZero) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"12", 12}, {"  7", 7}, {"+3", 3}, {"-40", -40}, {"007", 7}, {"", 0},     {" ", 0},
      {"7 ", 0},  {"1.5", 0}, {"-", 0},  {"x1", 0},    {"40000", 0}, {"-32768", -32768},
  };
  for (const auto& c : cases) EXPECT_EQ(schedule::WholeNumber(c.text, -32768, 32767), c.value) << '"' << c.text << '"';
}

}  // namespace

// The schedules of a program's data put in order: the pages with data of the
// schedule screen's first alternative, in a schedule program only.
#include "schedule/schedulePages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/dataFixture.h"

namespace {

constexpr const char* kUnordered = "x/y/z/w/12/PEAK/0/OFFPK";
constexpr const char* kOrdered = "x/y/z/w/0/OFFPK/12/PEAK/24";

struct SchedulePagesTest : data_test::DataTest {
  // Two screens; on each alternative of screen 2 three pages, the middle one
  // empty; screen 1 holds a schedule-like text as well.
  void Fill(const char* extension) {
    Start({data_test::Shape(1, 1, {"", ""}), data_test::Shape(3, 2, {"", ""})});
    description.dataExtension = extension;  // the data holds the description by reference
    ASSERT_TRUE(data::AddAlternative(*data, false, false));
    data::PageAt(Alt(1, 1), 1)->SetText(kUnordered);
    for (int n : {1, 2}) {
      int page = 1;
      ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, n), page, false, false));
      ASSERT_TRUE(data::AddPage(*data, 2, Alt(2, n), page, false, false));
      data::PageAt(Alt(2, n), 1)->SetText(kUnordered);
      data::PageAt(Alt(2, n), 3)->SetText("x/y/z/w/6/A");
    }
  }
};

TEST_F(SchedulePagesTest, OrdersThePagesOfTheFirstAlternativeOfTheScheduleScreen) {
  Fill("TOD");
  schedule::NormaliseSchedulePages(*data);
  EXPECT_EQ(Texts(2, 1), (std::vector<std::string>{kOrdered, "", "x/y/z/w/6/A/24"}));
  EXPECT_EQ(Texts(2, 2), (std::vector<std::string>{kUnordered, "", "x/y/z/w/6/A"}));
  EXPECT_EQ(Texts(1, 1), (std::vector<std::string>{kUnordered}));
}

TEST_F(SchedulePagesTest, LeavesTheDataOfAProgramWithoutSchedulesAlone) {
  for (const char* extension : {"LDS", "tod", ""}) {
    Fill(extension);
    schedule::NormaliseSchedulePages(*data);
    EXPECT_EQ(Texts(2, 1), (std::vector<std::string>{kUnordered, "", "x/y/z/w/6/A"})) << extension;
  }
}

}  // namespace

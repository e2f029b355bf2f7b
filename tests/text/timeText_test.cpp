#include "text/timeText.h"

#include <gtest/gtest.h>

#include "support/testMachine.h"

namespace {

TEST(TimeText, TwoDigits) {
  struct Case {
    int16_t n;
    const char* text;
  };
  for (const Case& c : {Case{0, "00"}, Case{5, "05"}, Case{9, "09"}, Case{10, "10"}, Case{12, "12"},
                        Case{123, "123"}, Case{32767, "32767"}}) {
    EXPECT_EQ(text::TwoDigits(c.n).Str(), c.text) << c.n;
  }
}

TEST(TimeText, TimeAndDateFromTheClock) {
  struct Case {
    platform::DateTime now;
    const char* time;
    const char* date;
  };
  // year, month, day, day of week, hour, minute, second, hundredths
  for (const Case& c : {Case{{2026, 1, 3, 6, 9, 5, 3, 99}, "09:05:03", "01/03/26"},
                        Case{{1999, 12, 31, 5, 23, 59, 58, 0}, "23:59:58", "12/31/99"},
                        Case{{2005, 7, 14, 4, 0, 0, 0, 0}, "00:00:00", "07/14/05"}}) {
    testing_support::TestMachine test;
    test.clock->Set(c.now);
    EXPECT_EQ(text::TimeText(*test.machine.clock).Str(), c.time);
    EXPECT_EQ(text::DateText(*test.machine.clock).Str(), c.date);
  }
}

}  // namespace

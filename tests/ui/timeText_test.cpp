#include "ui/timeText.h"

#include <gtest/gtest.h>

#include "support/testMachine.h"

namespace {

TEST(TimeText, TwoDigits) {
  struct Case {
    int16_t n;
    const char* text;
  };
  // Two is the least width, not a limit: 5 gains a zero, while 123 keeps its three digits.
  for (const Case& c : {Case{0, "00"}, Case{5, "05"}, Case{9, "09"}, Case{10, "10"}, Case{12, "12"},
                        Case{123, "123"}, Case{32767, "32767"}}) {
    EXPECT_EQ(ui::TwoDigits(c.n).Str(), c.text) << c.n;
  }
}

TEST(TimeText, TimeAndDateFromTheClock) {
  testing_support::TestMachine test;
  platform::DateTime now;
  now.year = 2026;
  now.month = 1;
  now.day = 3;
  now.hour = 9;
  now.minute = 5;
  now.second = 3;
  now.hundredths = 99;
  test.clock->Set(now);
  EXPECT_EQ(ui::TimeText(*test.machine.clock).Str(), "09:05:03");
  EXPECT_EQ(ui::DateText(*test.machine.clock).Str(), "01/03/26");

  now.year = 1999;
  now.month = 12;
  now.day = 31;
  now.hour = 23;
  now.minute = 59;
  now.second = 58;
  test.clock->Set(now);
  EXPECT_EQ(ui::TimeText(*test.machine.clock).Str(), "23:59:58");
  EXPECT_EQ(ui::DateText(*test.machine.clock).Str(), "12/31/99");
  now.year = 2005;
  test.clock->Set(now);
  EXPECT_EQ(ui::DateText(*test.machine.clock).Str(), "12/31/05");
}

}  // namespace

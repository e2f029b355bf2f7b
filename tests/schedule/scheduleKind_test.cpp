/*
 * Checks that an extension gives a schedule kind only on an exact match: lower case, a trailing
 * blank, a shortened or unknown name and an empty text all give kNone.
 */
#include "schedule/scheduleKind.h"

#include <gtest/gtest.h>

namespace {

using schedule::ScheduleKind;

TEST(ScheduleKind, TheExtensionIsComparedWholeAndExactly) {
  const struct {
    const char* extension;
    ScheduleKind kind;
  } cases[] = {
      {"PCT", ScheduleKind::kPct}, {"TKS", ScheduleKind::kTks}, {"TOD", ScheduleKind::kTod},
      {"TST", ScheduleKind::kTst}, {"tod", ScheduleKind::kNone}, {"TOD ", ScheduleKind::kNone},
      {"TO", ScheduleKind::kNone}, {"LDS", ScheduleKind::kNone}, {"", ScheduleKind::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(schedule::ScheduleKindOf(c.extension), c.kind) << '"' << c.extension << '"';
}

}  // namespace

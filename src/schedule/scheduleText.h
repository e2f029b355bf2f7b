// A schedule as a page holds it: four leading values, then pairs of a start
// hour and a code (or a number) that holds from that hour until the next
// start hour, all separated by "/", the day closed by the hour 24. Taking the
// text apart, putting the periods in order and closing the day, and building
// the text again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/heapBudget.h"
#include "scheduleKind.h"
#include "text/countedString.h"

namespace schedule {

inline constexpr int kClosingHour = 24;
inline constexpr size_t kLeadingValues = 4;
// A period's record on the program's heap: the link, the hour and the code.
inline constexpr size_t kPeriodRecordBytes = 4 + 2 + 11;

struct SchedulePeriod {
  int16_t startHour = 0;
  text::CountedString<10> code;
  platform::HeapBlock record;
};

struct Schedule {
  // The four leading values joined by "/" (missing ones empty).
  std::string header;
  std::vector<SchedulePeriod> periods;
  // The smallest and largest code read as a whole number, found while the
  // periods are put in order (the numeric schedules draw with them).
  int32_t smallest = 0;
  int32_t largest = 0;
};

// The text as a whole number: leading blanks, a sign and digits, nothing
// else; anything that is not such a number, or lies outside low to high,
// reads as 0.
int32_t WholeNumber(std::string_view text, int32_t low, int32_t high) noexcept;

// `text` begins with "/", so that every value, the first included, follows
// one. A pair with an empty hour is dropped; an hour that is no whole number
// reads as 0, one above 24 as 24 (the day ends there); the code of the hour
// 24 is dropped, a longer code cut to 10 characters. Each period is counted
// on the heap.
Schedule TakeApartSchedule(platform::HeapBudget& heap, std::string_view text);
// Moves every period that starts before the one in front of it back in front
// of the first period whose start hour is not less than its own, finds the
// smallest and largest value, and closes the day with the hour 24 when the
// last period does not. Periods after the first 24 (further ones of 24)
// are dropped.
void OrderSchedule(platform::HeapBudget& heap, Schedule& schedule);
// The header, then "/" and each start hour, with "/" and its code except for
// the hour 24.
std::string RebuildSchedule(const Schedule& schedule);

// The three steps on a page's text with "/" in front: the periods in order
// of their start hours, the day closed with 24. The text is not cut at 255
// characters, as a page's text is not.
std::string NormaliseSchedule(platform::HeapBudget& heap, std::string_view text);

}  // namespace schedule

/*
 * Splits a schedule text at its slashes, sorts the periods by start hour and joins them again. The
 * steps have to run in that order: ordering is what guarantees exactly one hour 24, at the end,
 * and what fills in the smallest and largest value. The rebuilt text starts with the header and
 * has no slash in front, so one must be added before it is taken apart again.
 */
#include "scheduleText.h"

#include <algorithm>
#include <limits>

namespace schedule {
namespace {

// The range of startHour, so that the narrowing in MakePeriod cannot change an hour.
constexpr int32_t kHourLow = std::numeric_limits<int16_t>::min();
constexpr int32_t kHourHigh = std::numeric_limits<int16_t>::max();
constexpr int32_t kValueLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kValueHigh = std::numeric_limits<int32_t>::max();

// The values after each "/" (what stands before the first one is none).
std::vector<std::string_view> Values(std::string_view text) {
  std::vector<std::string_view> values;
  size_t slash = text.find('/');
  while (slash != std::string_view::npos) {
    const size_t next = text.find('/', slash + 1);
    values.push_back(text.substr(slash + 1, next == std::string_view::npos ? std::string_view::npos : next - slash - 1));
    slash = next;
  }
  return values;
}

SchedulePeriod MakePeriod(platform::HeapBudget& heap, int hour, std::string_view code) {
  SchedulePeriod period;
  period.startHour = static_cast<int16_t>(hour);
  period.code = code;
  period.record = platform::HeapBlock(heap, kPeriodRecordBytes);
  return period;
}

int32_t CodeValue(const SchedulePeriod& period) { return WholeNumber(period.code.View(), kValueLow, kValueHigh); }

}  // namespace

int32_t WholeNumber(std::string_view text, int32_t low, int32_t high) noexcept {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  // A sign with nothing after it is no number.
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Stopping here keeps a long row of digits from overflowing the 64-bit value; the exact limits
    // are tested at the end.
    if (value > int64_t{1} << 32) return 0;
  }
  if (negative) value = -value;
  return value < low || value > high ? 0 : static_cast<int32_t>(value);
}

Schedule TakeApartSchedule(platform::HeapBudget& heap, std::string_view text) {
  const std::vector<std::string_view> values = Values(text);
  Schedule schedule;
  // Runs four times even for a short text, so the header has its three slashes and the periods
  // keep their place when it is read again.
  for (size_t i = 0; i < kLeadingValues; ++i) {
    if (i > 0) schedule.header += '/';
    if (i < values.size()) schedule.header += values[i];
  }
  for (size_t i = kLeadingValues; i < values.size(); i += 2) {
    if (values[i].empty()) continue;  // the pair goes, its code with it
    const int hour = std::min<int32_t>(WholeNumber(values[i], kHourLow, kHourHigh), kClosingHour);
    // The last hour may lack its code and then gets an empty one.
    const std::string_view code = hour != kClosingHour && i + 1 < values.size() ? values[i + 1] : std::string_view{};
    schedule.periods.push_back(MakePeriod(heap, hour, code));
  }
  return schedule;
}

void OrderSchedule(platform::HeapBudget& heap, Schedule& schedule) {
  auto& periods = schedule.periods;
  if (!periods.empty()) schedule.smallest = schedule.largest = CodeValue(periods.front());
  // An insertion sort: the periods before i are already in order when i is looked at.
  for (size_t i = 1; i < periods.size(); ++i) {
    if (periods[i].startHour != kClosingHour) {
      schedule.smallest = std::min(schedule.smallest, CodeValue(periods[i]));
      schedule.largest = std::max(schedule.largest, CodeValue(periods[i]));
    }
    if (periods[i].startHour >= periods[i - 1].startHour) continue;
    // In front of the periods of its own start hour.
    const auto at = std::find_if(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(i),
                                 [&](const SchedulePeriod& p) { return p.startHour >= periods[i].startHour; });
    // The period moves to its place and those between shift back by one. From 8/A, 17/B, 8/C comes
    // 8/C, 8/A, 17/B, so A holds from 8 to 17 and C covers no hours.
    std::rotate(at, periods.begin() + static_cast<std::ptrdiff_t>(i), periods.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  if (periods.empty() || periods.back().startHour != kClosingHour) periods.push_back(MakePeriod(heap, kClosingHour, {}));
  // The day ends at the first 24: a second one, without a code of its own,
  // would be read back as that period's code.
  const auto close = std::find_if(periods.begin(), periods.end(),
                                  [](const SchedulePeriod& p) { return p.startHour == kClosingHour; });
  // The line that closes the day ensures that a 24 exists, so the search succeeds and close + 1 is
  // a valid position.
  periods.erase(close + 1, periods.end());
}

std::string RebuildSchedule(const Schedule& schedule) {
  std::string text = schedule.header;
  for (const SchedulePeriod& period : schedule.periods) {
    text += '/';
    text += std::to_string(period.startHour);
    if (period.startHour == kClosingHour) continue;
    text += '/';
    text += period.code.View();
  }
  return text;
}

std::string NormaliseSchedule(platform::HeapBudget& heap, std::string_view text) {
  Schedule schedule = TakeApartSchedule(heap, text);
  OrderSchedule(heap, schedule);
  return RebuildSchedule(schedule);
}

}  // namespace schedule

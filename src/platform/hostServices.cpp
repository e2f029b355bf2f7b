#include "hostServices.h"

#include "localCalendar.h"

namespace platform {

DateTime LocalDateTime(std::time_t seconds) {
  const std::tm local = LocalCalendarTime(seconds);
  DateTime now;
  now.year = local.tm_year + 1900;
  now.month = local.tm_mon + 1;
  now.day = local.tm_mday;
  now.dayOfWeek = local.tm_wday;
  now.hour = local.tm_hour;
  now.minute = local.tm_min;
  now.second = local.tm_sec;
  return now;
}

}  // namespace platform

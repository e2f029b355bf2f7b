// Date and time of the host, replaceable in tests and by a setting.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
  int year = 1980;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int dayOfWeek = 0;  // 0 Sunday
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() = 0;
  // Waits that long (a test clock only moves its time on).
  virtual void Delay(int milliseconds) = 0;
};

}  // namespace platform

#include "../hostServices.h"

#include <time.h>
#include <unistd.h>

namespace platform {

DateTime LocalDateTime(std::time_t seconds) {
  tm local{};
  localtime_r(&seconds, &local);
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

DateTime HostClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  DateTime now = LocalDateTime(ts.tv_sec);
  now.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  return now;
}

void HostClock::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  timespec ts{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

void BellSpeaker::Tone(int /*frequencyHz*/, int durationMs) {
  if (bellOn_ && fd_ >= 0) (void)!::write(fd_, "\a", 1);
  HostClock{}.Delay(durationMs);
}

}  // namespace platform

#include "../hostServices.h"
#include "../localCalendar.h"

#include <time.h>
#include <unistd.h>

namespace platform {

std::tm LocalCalendarTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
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

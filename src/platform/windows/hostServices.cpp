#include "../hostServices.h"
#include "../localCalendar.h"

#include <windows.h>

#include <time.h>

namespace platform {

std::tm LocalCalendarTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}

DateTime HostClock::Now() {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  DateTime now;
  now.year = local.wYear;
  now.month = local.wMonth;
  now.day = local.wDay;
  now.dayOfWeek = local.wDayOfWeek;
  now.hour = local.wHour;
  now.minute = local.wMinute;
  now.second = local.wSecond;
  now.hundredths = local.wMilliseconds / 10;
  return now;
}

void HostClock::Delay(int milliseconds) {
  if (milliseconds > 0) ::Sleep(static_cast<DWORD>(milliseconds));
}

// The console has a speaker of its own: Beep plays the tone for its
// duration (the system's sound where the machine has no speaker).
void BellSpeaker::Tone(int frequencyHz, int durationMs) {
  if (durationMs <= 0) return;
  if (bellOn_ && frequencyHz >= 37 && frequencyHz <= 32767 &&
      ::Beep(static_cast<DWORD>(frequencyHz), static_cast<DWORD>(durationMs))) {
    return;
  }
  HostClock{}.Delay(durationMs);
}

}  // namespace platform

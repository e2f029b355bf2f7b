#include "testServices.h"

#include <fstream>

namespace platform {

void FixedClock::Delay(int milliseconds) {
  // Moves the time on, so that waits in the program are seen to pass.
  long total = ((static_cast<long>(now_.hour) * 60 + now_.minute) * 60 + now_.second) * 100 +
               now_.hundredths + milliseconds / 10;
  total %= 24L * 60 * 60 * 100;
  now_.hundredths = static_cast<int>(total % 100);
  total /= 100;
  now_.second = static_cast<int>(total % 60);
  total /= 60;
  now_.minute = static_cast<int>(total % 60);
  now_.hour = static_cast<int>(total / 60);
}

void ToneLogSpeaker::Tone(int frequencyHz, int durationMs) {
  std::ofstream out(path_, std::ios::app);
  out << frequencyHz << ' ' << durationMs << '\n';
}

}  // namespace platform

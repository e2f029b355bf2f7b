// The host's clock and speaker.
#pragma once

#include <ctime>

#include "clock.h"
#include "speaker.h"

namespace platform {

// The local date and time of a moment of the host clock (hundredths 0).
DateTime LocalDateTime(std::time_t seconds);

class HostClock final : public Clock {
 public:
  DateTime Now() override;
  void Delay(int milliseconds) override;
};

// The terminal bell, at most once per tone, then the tone's duration waited.
class BellSpeaker final : public Speaker {
 public:
  BellSpeaker(int terminalFd, bool bellOn) : fd_(terminalFd), bellOn_(bellOn) {}
  void Tone(int frequencyHz, int durationMs) override;

 private:
  int fd_;
  bool bellOn_;
};

}  // namespace platform

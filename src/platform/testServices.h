// Services for tests and for headless runs: a clock that stands still unless
// moved, a speaker that records its tones.
#pragma once

#include <vector>

#include "clock.h"
#include "speaker.h"

namespace platform {

class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime now = {}) : now_(now) {}
  DateTime Now() override { return now_; }
  void Delay(int milliseconds) override;
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};

struct ToneRecord {
  int frequencyHz = 0;
  int durationMs = 0;
  friend bool operator==(const ToneRecord&, const ToneRecord&) = default;
};

class RecordingSpeaker final : public Speaker {
 public:
  void Tone(int frequencyHz, int durationMs) override { tones.push_back({frequencyHz, durationMs}); }
  std::vector<ToneRecord> tones;
};

}  // namespace platform

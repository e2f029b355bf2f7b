// Services for tests and for headless runs: a clock that stands still unless
// moved, a speaker that records its tones (in memory, or in a file that a
// headless run leaves for the test that started it).
#pragma once

#include <string>
#include <utility>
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

// Appends each tone to a file as a line "frequency duration" (Hz, ms); the
// file is opened for each tone, so every tone is there however the run ends.
class ToneLogSpeaker final : public Speaker {
 public:
  explicit ToneLogSpeaker(std::string path) : path_(std::move(path)) {}
  void Tone(int frequencyHz, int durationMs) override;

 private:
  std::string path_;
};

}  // namespace platform

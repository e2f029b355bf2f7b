// The speaker's tones as sound samples: a square wave of each tone's
// frequency for its duration, tones in the order they came, silence when
// none is left. Pure; the window's speaker runs it in SDL's audio callback.
#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace platform {

class ToneQueue {
 public:
  static constexpr int16_t kAmplitude = 6000;  // well below full scale: a beep, not a blast

  explicit ToneQueue(int sampleRateHz) noexcept : sampleRateHz_(sampleRateHz) {}

  void Add(int frequencyHz, int durationMs);
  // Fills `samples` (mono) with what comes next.
  void Fill(std::span<int16_t> samples) noexcept;
  bool Idle() const noexcept { return tones_.empty(); }

 private:
  struct Tone {
    int frequencyHz = 0;
    int64_t samplesLeft = 0;
  };
  int sampleRateHz_;
  std::deque<Tone> tones_;
  // Where in its period the wave is, in units of 1 / sampleRateHz_ periods
  // (a whole period is sampleRateHz_), so that no rounding drifts.
  int64_t phase_ = 0;
};

}  // namespace platform

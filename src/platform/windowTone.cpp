#include "windowTone.h"

namespace platform {

void ToneQueue::Add(int frequencyHz, int durationMs) {
  if (durationMs <= 0) return;
  tones_.push_back({frequencyHz, static_cast<int64_t>(durationMs) * sampleRateHz_ / 1000});
}

void ToneQueue::Fill(std::span<int16_t> samples) noexcept {
  size_t at = 0;
  while (at < samples.size()) {
    if (tones_.empty()) {
      for (; at < samples.size(); ++at) samples[at] = 0;
      phase_ = 0;
      return;
    }
    Tone& tone = tones_.front();
    // A frequency above half the sample rate cannot be drawn; it sounds as silence.
    const bool audible = tone.frequencyHz > 0 && tone.frequencyHz * 2 <= sampleRateHz_;
    for (; at < samples.size() && tone.samplesLeft > 0; ++at, --tone.samplesLeft) {
      if (!audible) {
        samples[at] = 0;
        continue;
      }
      samples[at] = phase_ * 2 < sampleRateHz_ ? kAmplitude : static_cast<int16_t>(-kAmplitude);
      phase_ += tone.frequencyHz;
      if (phase_ >= sampleRateHz_) phase_ -= sampleRateHz_;
    }
    if (tone.samplesLeft == 0) {
      tones_.pop_front();
      phase_ = 0;
    }
  }
}

}  // namespace platform

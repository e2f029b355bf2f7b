#include "platform/windowTone.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ToneQueue;

constexpr int kRate = 44100;

// Sign changes between neighbouring non-zero samples.
int ZeroCrossings(const std::vector<int16_t>& samples, size_t from, size_t to) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((samples[i - 1] < 0) != (samples[i] < 0) && samples[i - 1] != 0 && samples[i] != 0) ++crossings;
  return crossings;
}

TEST(WindowToneTest, ASquareWaveOfTheFrequencyForTheDuration) {
  for (int frequency : {262, 523, 440}) {
    ToneQueue tones(kRate);
    tones.Add(frequency, 1000);
    std::vector<int16_t> samples(kRate + 1000, 1);
    // In pieces of the callback's size, so that the wave carries over.
    for (size_t at = 0; at < samples.size(); at += 512)
      tones.Fill(std::span<int16_t>(samples).subspan(at, std::min<size_t>(512, samples.size() - at)));
    // Two crossings a period, give or take the first and the last.
    EXPECT_NEAR(ZeroCrossings(samples, 0, kRate), 2 * frequency, 1) << frequency << " Hz";
    for (size_t i = 0; i < kRate; ++i)
      ASSERT_TRUE(samples[i] == ToneQueue::kAmplitude || samples[i] == -ToneQueue::kAmplitude) << i;
    for (size_t i = kRate; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0) << "after the tone, sample " << i;
    EXPECT_TRUE(tones.Idle());
  }
}

TEST(WindowToneTest, TonesInTheOrderTheyCame) {
  ToneQueue tones(kRate);
  tones.Add(262, 100);
  tones.Add(523, 100);
  tones.Add(440, 0);  // no length, no sound
  EXPECT_FALSE(tones.Idle());
  std::vector<int16_t> samples(kRate / 5 + 100);
  tones.Fill(samples);
  const size_t tenth = kRate / 10;
  EXPECT_NEAR(ZeroCrossings(samples, 0, tenth), 52, 1);        // 262 Hz for 0.1 s
  EXPECT_NEAR(ZeroCrossings(samples, tenth, 2 * tenth), 105, 1);  // then 523 Hz
  EXPECT_EQ(samples.back(), 0);
  EXPECT_TRUE(tones.Idle());
}

TEST(WindowToneTest, SilenceWithoutTonesAndForUndrawableOnes) {
  ToneQueue tones(kRate);
  std::vector<int16_t> samples(1000, 7);
  tones.Fill(samples);
  for (int16_t s : samples) EXPECT_EQ(s, 0);
  tones.Add(30000, 10);  // above half the sample rate
  tones.Fill(samples);
  for (int16_t s : samples) EXPECT_EQ(s, 0);
}

}  // namespace

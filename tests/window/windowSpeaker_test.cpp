// The window's speaker end to end through SDL's disk audio driver, which
// writes the samples the callback gives to a file.
#include "platform/windowSpeaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using platform::WindowSpeaker;

class WindowSpeakerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }
};

std::vector<int16_t> Samples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  return samples;
}

TEST_F(WindowSpeakerTest, TonesReachTheSoundDeviceInOrder) {
  const std::string file = ::testing::TempDir() + "/window-speaker.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    WindowSpeaker speaker;
    ASSERT_TRUE(speaker.Audible());
    speaker.Tone(262, 300);
    speaker.Tone(523, 300);
    speaker.Drain();
  }
  const std::vector<int16_t> samples = Samples(file);
  // The stretches of sound: the two tones, 0.3 s each, in order (a busy
  // machine may leave a moment of silence between them).
  struct Stretch {
    size_t from, to;
    int crossings;
  };
  std::vector<Stretch> stretches;
  for (size_t i = 0; i < samples.size();) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    Stretch stretch{i, i, 0};
    for (; i < samples.size() && samples[i] != 0; ++i)
      if (i > stretch.from && (samples[i - 1] < 0) != (samples[i] < 0)) ++stretch.crossings;
    stretch.to = i;
    stretches.push_back(stretch);
  }
  ASSERT_GE(stretches.size(), 1u) << "nothing but silence in " << samples.size() << " samples";
  const size_t length = WindowSpeaker::kSampleRateHz * 3 / 10;
  if (stretches.size() == 1) {  // no gap: the tones meet at their length
    const Stretch both = stretches[0];
    stretches = {{both.from, both.from + length, 0}, {both.from + length, both.to, 0}};
    for (Stretch& s : stretches)
      for (size_t i = s.from + 1; i < s.to; ++i) s.crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  }
  ASSERT_EQ(stretches.size(), 2u);
  const int frequencies[] = {262, 523};
  for (size_t t = 0; t < 2; ++t) {
    EXPECT_EQ(stretches[t].to - stretches[t].from, length) << "tone " << t;
    EXPECT_NEAR(stretches[t].crossings, 2 * frequencies[t] * 3 / 10, 2) << "tone " << t;
  }
}

TEST_F(WindowSpeakerTest, SilentWithoutASoundDeviceButTheToneStillLasts) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  WindowSpeaker speaker;
  EXPECT_FALSE(speaker.Audible());
  const auto start = std::chrono::steady_clock::now();
  speaker.Tone(440, 30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

}  // namespace

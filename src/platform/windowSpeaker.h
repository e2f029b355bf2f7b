// The speaker of the window: each tone queued as a square wave for SDL's
// audio callback, then its duration waited, as the PC speaker holds the
// program for a beep; the wait ends two callback buffers early, so that the
// next tone is queued before this one ends and tones follow without a gap.
// Without an audio device the tones are silent and only waited.
#pragma once

#include <SDL.h>

#include <chrono>

#include "hostServices.h"
#include "speaker.h"
#include "windowSession.h"
#include "windowTone.h"

namespace platform {

class WindowSpeaker final : public Speaker {
 public:
  static constexpr int kSampleRateHz = 44100;
  static constexpr int kBufferSamples = 512;  // about 12 ms: short tones keep their length

  WindowSpeaker();
  ~WindowSpeaker() override;
  WindowSpeaker(const WindowSpeaker&) = delete;
  WindowSpeaker& operator=(const WindowSpeaker&) = delete;

  void Tone(int frequencyHz, int durationMs) override;
  bool Audible() const noexcept { return device_ != 0; }
  // Waits until every queued tone has been played (or the device is gone).
  void Drain() noexcept;

 private:
  static void Callback(void* self, Uint8* stream, int bytes) noexcept;

  HostClock clock_;  // the host's: a beep lasts, whatever time the program is shown
  SdlSubsystem audio_{SDL_INIT_AUDIO};
  ToneQueue tones_{kSampleRateHz};  // touched by the callback under the device lock
  SDL_AudioDeviceID device_ = 0;
  // When the last tone queued ends.
  std::chrono::steady_clock::time_point queueEnd_{};
};

}  // namespace platform

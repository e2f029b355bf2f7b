#include "windowSpeaker.h"

#include <algorithm>
#include <span>

namespace platform {

WindowSpeaker::WindowSpeaker() {
  if (!audio_.Ready()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &WindowSpeaker::Callback;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

WindowSpeaker::~WindowSpeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void WindowSpeaker::Callback(void* self, Uint8* stream, int bytes) noexcept {
  auto& speaker = *static_cast<WindowSpeaker*>(self);
  speaker.tones_.Fill(std::span<int16_t>(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2));
}

void WindowSpeaker::Tone(int frequencyHz, int durationMs) {
  if (device_ == 0) {
    clock_.Delay(durationMs);
    return;
  }
  SDL_LockAudioDevice(device_);
  tones_.Add(frequencyHz, durationMs);
  SDL_UnlockAudioDevice(device_);
  using namespace std::chrono;
  const auto now = steady_clock::now();
  queueEnd_ = std::max(queueEnd_, now) + milliseconds(durationMs);
  // The callback fills a buffer ahead of the one playing: two buffers early.
  const auto lead = microseconds(2'000'000LL * kBufferSamples / kSampleRateHz);
  const auto wait = duration_cast<milliseconds>(queueEnd_ - lead - now).count();
  if (wait > 0) clock_.Delay(static_cast<int>(wait));
}

void WindowSpeaker::Drain() noexcept {
  while (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING) {
    SDL_LockAudioDevice(device_);
    const bool idle = tones_.Idle();
    SDL_UnlockAudioDevice(device_);
    if (idle) return;
    SDL_Delay(5);
  }
}

}  // namespace platform

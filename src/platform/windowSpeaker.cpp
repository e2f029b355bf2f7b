#include "windowSpeaker.h"

#include <span>

namespace platform {

WindowSpeaker::WindowSpeaker() {
  if (!audio_.Ready()) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRateHz;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;  // about 12 ms: short tones keep their length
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
  if (device_ != 0) {
    SDL_LockAudioDevice(device_);
    tones_.Add(frequencyHz, durationMs);
    SDL_UnlockAudioDevice(device_);
  }
  clock_.Delay(durationMs);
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

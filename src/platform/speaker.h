// The PC speaker: a tone of a frequency for a duration, then silence.
#pragma once

namespace platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds the tone and returns when its duration has passed.
  virtual void Tone(int frequencyHz, int durationMs) = 0;
};

}  // namespace platform

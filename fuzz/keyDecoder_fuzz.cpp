// Fuzz target: terminal input bytes through the key decoder, whole and cut
// at arbitrary points. Byte 1 picks the decoder's settings, byte 2 seeds the
// cuts; the rest is the input. However the bytes arrive, the same events
// come out.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/keyDecoder.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

platform::KeyDecoderState Settings(uint8_t flags) {
  platform::KeyDecoderState state;
  state.metaBitIsAlt = (flags & 1) != 0;
  state.linuxConsole = (flags & 2) != 0;
  state.kittyKeys = (flags & 4) != 0;
  state.consoleShiftFlags = static_cast<uint8_t>((flags >> 3) & 0x0F);
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t flags = data[0];
  uint32_t seed = data[1] | 1u;
  const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);

  std::vector<platform::KeyEvent> whole;
  platform::KeyDecoderState state = Settings(flags);
  platform::FeedBytes(state, input, whole);
  platform::Flush(state, whole);
  Check(!platform::HasPending(state));

  std::vector<platform::KeyEvent> pieces;
  platform::KeyDecoderState cut = Settings(flags);
  for (size_t at = 0; at < input.size();) {
    seed = seed * 1103515245u + 12345u;
    const size_t length = 1 + (seed >> 16) % 9;
    platform::FeedBytes(cut, input.substr(at, length), pieces);
    at += length;
  }
  platform::Flush(cut, pieces);
  Check(pieces == whole);
  return 0;
}

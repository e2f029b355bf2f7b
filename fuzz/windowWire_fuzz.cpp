// Fuzz target: bytes from the window link through its message reader, whole
// and cut at a point the first byte picks. However they arrive, the same
// messages come out, each of them encoding back to the bytes it came from.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/windowWire.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::vector<uint8_t>> Read(std::span<const uint8_t> bytes, size_t cut) {
  platform::WireReader reader;
  std::vector<std::vector<uint8_t>> messages;
  platform::WireMessage message;
  for (const auto part : {bytes.first(cut), bytes.subspan(cut)}) {
    reader.Feed(part);
    while (reader.Next(message)) {
      messages.emplace_back();
      platform::EncodeWire(message, messages.back());
    }
  }
  return messages;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::span<const uint8_t> bytes(data + 1, size - 1);
  const auto whole = Read(bytes, 0);
  Check(Read(bytes, data[0] % (bytes.size() + 1)) == whole);
  size_t at = 0;
  for (const auto& message : whole) {
    Check(at + message.size() <= bytes.size());
    Check(std::equal(message.begin(), message.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at)));
    at += message.size();
  }
  return 0;
}

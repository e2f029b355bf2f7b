// The messages between the input system and the window the root program
// keeps open across its starts: frames and tones one way, keys, shift flags
// mouse reports and the request to close the other. Each is 'Q', the version, its kind, the
// length of its body (2 bytes, little-endian) and the body; a reader takes
// nothing on trust: a wrong header, a length past the largest body or a
// body that does not fit its kind is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "videoMemory.h"

namespace platform {

inline constexpr uint8_t kWireMagic = 'Q';
inline constexpr uint8_t kWireVersion = 1;
inline constexpr size_t kWireHeaderBytes = 5;

// The mouse pointer as the program's driver shows it.
struct WirePointer {
  bool visible = false;
  bool placed = false;
  int column = 1;
  int row = 1;
  uint16_t screenMask = 0x77FF;
  uint16_t cursorMask = 0x7700;
  friend bool operator==(const WirePointer&, const WirePointer&) = default;
};

// Video memory (mode, rows, cells and text cursor) and the pointer.
struct WireFrame {
  VideoMemory video;
  WirePointer pointer;
};
struct WireTone {
  int frequencyHz = 0;
  int durationMs = 0;
  friend bool operator==(const WireTone&, const WireTone&) = default;
};
// A key as the BIOS gives it: a character, or 0 and a scan code.
struct WireKey {
  uint8_t character = 0;
  uint8_t scanCode = 0;
  friend bool operator==(const WireKey&, const WireKey&) = default;
};
struct WireShiftFlags {
  uint8_t flags = 0;
  friend bool operator==(const WireShiftFlags&, const WireShiftFlags&) = default;
};
struct WireMouse {
  uint16_t buttons = 0;
  int column = 1;
  int row = 1;
  friend bool operator==(const WireMouse&, const WireMouse&) = default;
};

// The window was asked to close: Esc, standing until the exit question.
struct WireClose {
  friend bool operator==(const WireClose&, const WireClose&) = default;
};

using WireMessage = std::variant<WireFrame, WireTone, WireKey, WireShiftFlags, WireMouse, WireClose>;

// The body of the largest message, a frame of 50 rows.
inline constexpr size_t kWireMaxBodyBytes = 12 + VideoMemory::kMaxRows * VideoMemory::kRowBytes;

// Appends the message's bytes to `out`.
void EncodeWire(const WireMessage& message, std::vector<uint8_t>& out);

enum class WireStatus { kMessage, kIncomplete, kRejected };
struct WireDecoded {
  WireStatus status = WireStatus::kIncomplete;
  size_t used = 0;  // bytes of the message, for kMessage
};

// The message at the front of `bytes`; kIncomplete when more bytes are
// needed (never more than a header and the largest body), kRejected when
// they are no message of this version.
WireDecoded DecodeWire(std::span<const uint8_t> bytes, WireMessage& message);

// The bytes of one direction of a link as they come, cut into messages.
// Once a message is refused the stream is broken for good: where the next
// message would begin cannot be known.
class WireReader {
 public:
  void Feed(std::span<const uint8_t> bytes) { pending_.insert(pending_.end(), bytes.begin(), bytes.end()); }
  // The next whole message, if one has come.
  bool Next(WireMessage& message);
  bool Broken() const noexcept { return broken_; }

 private:
  std::vector<uint8_t> pending_;
  size_t start_ = 0;
  bool broken_ = false;
};

}  // namespace platform

// Terminal input bytes to keyboard events: BIOS keys, shift flag changes,
// mouse reports and the answers to the start-up queries. Covers the xterm and
// VT sequences (with rxvt's and the Linux console's variants), the kitty
// keyboard protocol, SGR and X10 mouse reports, UTF-8 text and Esc as an Alt
// prefix. Pure: all it keeps lives in the KeyDecoderState the caller passes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "biosKeys.h"

namespace platform {

enum class KeyEventKind : uint8_t {
  Key,               // a BIOS key
  ShiftFlags,        // the shift flags changed (right Shift 1, left Shift 2, Ctrl 4, Alt 8)
  Mouse,             // the buttons down and the cell under the pointer
  KittyFlags,        // the answer to the kitty protocol query, CSI ? flags u
  DeviceAttributes,  // the answer to the primary device attributes request, CSI ? ... c
};

struct KeyEvent {
  KeyEventKind kind = KeyEventKind::Key;
  BiosKey key{};
  uint8_t shiftFlags = 0;
  uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle, as the mouse driver has them
  int column = 0;        // 1-based cell
  int row = 0;
  int kittyFlags = 0;

  static constexpr KeyEvent Key(BiosKey key) noexcept { return {KeyEventKind::Key, key}; }
  static constexpr KeyEvent Character(uint8_t c) noexcept { return Key(BiosKey::Character(c)); }
  static constexpr KeyEvent Extended(uint8_t scan) noexcept { return Key(BiosKey::Extended(scan)); }
  static constexpr KeyEvent Shift(uint8_t flags) noexcept {
    KeyEvent e{KeyEventKind::ShiftFlags};
    e.shiftFlags = flags;
    return e;
  }
  static constexpr KeyEvent Mouse(uint16_t buttons, int column, int row) noexcept {
    KeyEvent e{KeyEventKind::Mouse};
    e.buttons = buttons;
    e.column = column;
    e.row = row;
    return e;
  }
  static constexpr KeyEvent Kitty(int flags) noexcept {
    KeyEvent e{KeyEventKind::KittyFlags};
    e.kittyFlags = flags;
    return e;
  }
  static constexpr KeyEvent Attributes() noexcept { return {KeyEventKind::DeviceAttributes}; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Accepted: bytes used, events given. Ignored: bytes used, nothing to report.
// Rejected: not this decoder's sequence, nothing used. NeedMore: the input is
// the start of a sequence; wait for more bytes (or Flush after the timeout).
enum class DecodeStatus : uint8_t { Accepted, Ignored, Rejected, NeedMore };

// What one decoding step gives. A kitty key can change the shift flags and
// give a key in one sequence; kitty text can hold several characters.
struct Decoded {
  static constexpr size_t kMaxEvents = 4;
  std::array<KeyEvent, kMaxEvents> events{};
  size_t count = 0;
  size_t consumed = 0;
  void Add(const KeyEvent& event) noexcept {
    if (count < kMaxEvents) events[count++] = event;  // text beyond this is dropped
  }
};

// How long a trailing Esc waits by default for the rest of a sequence before
// it counts as the Esc key (the terminal input takes another from the
// settings). Terminals send a whole sequence in one write, so this only has
// to cover the pty and a slow network hop. With the kitty protocol the Esc
// key comes as a sequence of its own and never waits.
inline constexpr int kEscTimeoutMs = 25;

struct KeyDecoderState {
  // Settings, chosen by the input source.
  bool metaBitIsAlt = false;  // a byte with bit 7 set is Alt + (byte - 128), not text
  bool linuxConsole = false;  // the console's sequences: CSI 23~ and 24~ are Shift-F1, Shift-F2
  bool kittyKeys = false;     // the kitty protocol is on: modifier fields track the shift flags
  // On the Linux console, the kernel's shift flags (set by the input source
  // before decoding); they give the console's plain F and cursor keys their
  // Shift, Ctrl and Alt, which the console does not encode.
  uint8_t consoleShiftFlags = 0;

  // Kept by the decoder.
  uint8_t heldModifiers = 0;  // kitty modifier keys down: see keyDecoder.cpp
  uint8_t shiftFlags = 0;     // as last reported
  uint16_t mouseButtons = 0;  // buttons down, from the press and release reports
  bool discardingSequence = false;  // inside an overlong sequence, dropping it to its final byte
  static constexpr size_t kPendingCapacity = 64;
  std::array<char, kPendingCapacity> pending{};  // the start of a sequence, kept by FeedBytes
  size_t pendingLength = 0;
};

// Decodes one key, report or answer at the front of `input`. With atEnd no
// more bytes will come (the Esc timeout ran out): an incomplete sequence is
// then resolved (Esc alone is the Esc key, Esc O is Alt-O, a torn sequence
// is dropped) instead of NeedMore.
DecodeStatus DecodeKey(std::string_view input, KeyDecoderState& state, Decoded& out,
                       bool atEnd = false) noexcept;

// The bytes of a sequence after ESC [ (or ESC O): an optional private marker
// (? < > =), parameters separated by ';' with sub-parameters separated by
// ':', intermediates 0x20-0x2F, and the final byte 0x40-0x7E.
struct CsiSequence {
  static constexpr size_t kMaxParameters = 4;
  static constexpr size_t kMaxValues = 4;
  struct Parameter {
    std::array<uint32_t, kMaxValues> values{};  // an empty value is 0
    size_t count = 0;
  };
  bool ss3 = false;
  char marker = 0;
  std::array<Parameter, kMaxParameters> parameters{};
  size_t parameterCount = 0;
  bool overflow = false;  // more parameters than any key sequence has
  char intermediate = 0;
  char final = 0;
  // Value `sub` of parameter `index`, or `fallback` when absent or 0.
  uint32_t Value(size_t index, size_t sub = 0, uint32_t fallback = 0) const noexcept;
};

// The decoders DecodeKey chains for a complete CSI or SS3 sequence, each
// answering Rejected for what is not its own; usable alone.
DecodeStatus DecodeQueryAnswer(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept;
DecodeStatus DecodeMouseReport(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept;
DecodeStatus DecodeKittyKey(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept;
DecodeStatus DecodeXtermKey(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept;

// Decodes everything in `bytes` after what an earlier call left pending,
// appending the events; the start of an incomplete sequence stays pending.
void FeedBytes(KeyDecoderState& state, std::string_view bytes, std::vector<KeyEvent>& events);
bool HasPending(const KeyDecoderState& state) noexcept;
// The Esc timeout ran out: resolves what is pending (see DecodeKey's atEnd).
void Flush(KeyDecoderState& state, std::vector<KeyEvent>& events);

}  // namespace platform

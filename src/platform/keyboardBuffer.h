// The BIOS keyboard as the program sees it: a queue of bytes (a character, or
// 0 followed by a scan code for an extended key) and the shift flags
// (right Shift 1, left Shift 2, Ctrl 4, Alt 8). Input sources fill it.
// Closing a window is Esc, and stands as a request until the program asks
// whether to exit (or another key comes), so that one close leaves a
// dialogue and reaches that question.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace platform {

namespace shift {
inline constexpr uint8_t kRightShift = 1;
inline constexpr uint8_t kLeftShift = 2;
inline constexpr uint8_t kCtrl = 4;
inline constexpr uint8_t kAlt = 8;
}  // namespace shift

class KeyboardBuffer {
 public:
  static constexpr size_t kCapacityKeys = 64;  // far more than the BIOS's 15

  void PushCharacter(uint8_t character) { Push(character, 0, character == 0); }
  void PushExtended(uint8_t scanCode) { Push(0, scanCode, true); }

  // Esc, and the request to close, which further keys end.
  void PushClose() {
    Push(kEsc, 0, false);
    closeRequested_ = true;
  }
  bool CloseRequested() const noexcept { return closeRequested_; }
  void EndCloseRequest() noexcept { closeRequested_ = false; }

  bool Waiting() const noexcept { return !bytes_.empty(); }
  // The next byte, or 0 when none is waiting.
  uint8_t Read() noexcept {
    if (bytes_.empty()) return 0;
    const uint8_t b = bytes_.front();
    bytes_.pop_front();
    return b;
  }
  void Flush() noexcept { bytes_.clear(); }
  // Takes the first Esc out of the queue, leaving the keys around it; false
  // when none is waiting.
  bool TakeEsc() {
    for (size_t i = 0; i < bytes_.size(); i += bytes_[i] == 0 ? 2 : 1) {
      if (bytes_[i] == kEsc) {
        bytes_.erase(bytes_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }

  uint8_t ShiftFlags() const noexcept { return shiftFlags_; }
  void SetShiftFlags(uint8_t flags) noexcept { shiftFlags_ = flags; }

 private:
  void Push(uint8_t first, uint8_t second, bool extended) {
    closeRequested_ = false;
    if (bytes_.size() >= kCapacityKeys * 2) return;  // a full buffer drops keys
    bytes_.push_back(first);
    if (extended) bytes_.push_back(second);
  }

  static constexpr uint8_t kEsc = 27;

  std::deque<uint8_t> bytes_;
  uint8_t shiftFlags_ = 0;
  bool closeRequested_ = false;
};

}  // namespace platform

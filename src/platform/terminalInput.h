// Keys, shift flags and mouse reports from a terminal: reads the terminal's
// descriptor with poll(2), decodes with the key decoder, tells a lone Esc
// from a sequence by the Esc timeout, and on the Linux console reads the
// shift flags from the kernel on every poll.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "inputSource.h"
#include "keyDecoder.h"
#include "terminalSession.h"

namespace platform {

struct TerminalInputOptions {
  std::string_view term;      // the TERM value; "linux" means the console's sequences
  bool metaBitIsAlt = false;  // the terminal sends Alt as bit 7 (xterm's metaSendsEscape off)
  int writeFd = -1;           // where Negotiate writes (the display's descriptor); -1: the one read
  // Where the display put the screen; none: usable, at the terminal's top left.
  const TerminalPlacement* placement = nullptr;
  int escTimeoutMs = kEscTimeoutMs;  // how long a lone Esc waits for the rest of a sequence
};

class TerminalInput final : public InputSource {
 public:
  // How long Negotiate waits for the terminal's answers. Nearly every
  // terminal answers the attributes request, which ends the wait at once;
  // the limit is for the few that answer nothing. It is generous because a
  // busy desktop terminal (kitty took over 200 ms under load) or a slow ssh
  // link answers late, and a late answer loses the kitty protocol for the run.
  static constexpr int kNegotiateTimeoutMs = 1000;
  // Kitty protocol flags pushed: disambiguate 1, event types 2, alternate
  // keys 4, all keys as escape codes 8, associated text 16. With 8 alone a
  // terminal sends Shift-1 as "1 with Shift", so 4 and 16 are needed to know
  // that "!" was typed.
  static constexpr int kKittyFlags = 1 | 2 | 4 | 8 | 16;

  // `fd` is the terminal, read and (for the queries) written; it stays the caller's.
  explicit TerminalInput(int fd, const TerminalInputOptions& options = {});

  // Sets xterm's Alt to send Esc (mode 1036, saved first), asks for the kitty
  // keyboard protocol (CSI ? u, then CSI c) and pushes its flags when the
  // terminal answers the first before the second. Call once, with the
  // terminal in raw mode. Keys typed meanwhile are kept for Poll. Not on the
  // Linux console, which has neither.
  void Negotiate();
  // What the terminal session must send when it gives the terminal back
  // (before its own restore, while the alternate screen is still up): the
  // pop of the kitty flags when they were pushed and the saved mode 1036;
  // nothing when Negotiate did not run.
  std::string RestoreSequence() const { return restore_; }

  bool KittyKeys() const noexcept { return decoder_.kittyKeys; }
  bool LinuxConsole() const noexcept { return decoder_.linuxConsole; }
  bool KernelShiftFlags() const noexcept { return kernelShift_; }

  void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) override;
  // The terminal closed (end of file, hang-up): no key can come any more.
  bool Exhausted() const override { return exhausted_ && events_.empty(); }

 private:
  using Clock = std::chrono::steady_clock;
  // Waits up to wait for bytes (to the nanosecond, so a deadline is kept
  // exactly rather than rounded up to whole milliseconds), reads what is
  // there and decodes it.
  void ReadInput(Clock::duration wait);
  void ReadKernelShiftFlags() noexcept;
  // Time left before a pending partial sequence counts as its keys: the Esc
  // timeout from the arrival of its last byte.
  Clock::duration EscRemaining() const;

  int fd_;
  int writeFd_;
  const TerminalPlacement* placement_;
  int escTimeoutMs_;
  KeyDecoderState decoder_;
  bool kernelShift_ = false;
  uint8_t kernelFlags_ = 0;
  bool exhausted_ = false;
  std::vector<KeyEvent> events_;  // decoded, not yet delivered
  Clock::time_point lastByte_{};
  std::string restore_;
};

// The kernel's shift state (TIOCLINUX subcode 6: bit 0 Shift, 1 AltGr, 2 Ctrl,
// 3 Alt, 4 left Shift, 5 right Shift, 6 left Ctrl, 7 right Ctrl) as BIOS
// flags. The default keymap gives both Shift keys plain Shift, which counts
// as the left one.
uint8_t ShiftFlagsFromKernel(uint8_t kernelState) noexcept;

}  // namespace platform

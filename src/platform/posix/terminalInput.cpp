// The terminal input source.
#include "../terminalInput.h"

#include <errno.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "../terminalSession.h"

namespace platform {
namespace {

// xterm sends Alt-letter as the letter with bit 7 set, which in UTF-8 is a
// different character (Alt-D as "ä"): its mode 1036 (metaSendsEscape) makes
// it send Esc and the letter instead. Saved first and restored at the end;
// terminals without the mode ignore both.
constexpr std::string_view kMetaSendsEscape = "\x1b[?1036s\x1b[?1036h";
constexpr std::string_view kMetaRestore = "\x1b[?1036r";
constexpr std::string_view kKittyQuery = "\x1b[?u\x1b[c";
constexpr std::string_view kKittyPop = "\x1b[<u";
constexpr char kTioclinuxShiftState = 6;

// TIOCLINUX subcode 6: the answer overwrites the subcode byte.
bool ReadKernelShift(int fd, uint8_t& state) noexcept {
#ifdef TIOCLINUX
  char arg = kTioclinuxShiftState;
  if (::ioctl(fd, TIOCLINUX, &arg) != 0) return false;
  state = static_cast<uint8_t>(arg);
  return true;
#else
  (void)fd;
  (void)state;
  return false;
#endif
}

using Clock = std::chrono::steady_clock;

// The kernel wakes a sleeper a tenth of a millisecond or more after its time
// (more on a busy machine), so the last stretch before the Esc deadline is
// watched without sleeping: a lone Esc is then reported on time, not late.
constexpr Clock::duration kEscWatch = std::chrono::milliseconds(1);

Clock::duration Left(Clock::time_point deadline) {
  return std::max(Clock::duration::zero(), deadline - Clock::now());
}

}  // namespace

uint8_t ShiftFlagsFromKernel(uint8_t k) noexcept {
  uint8_t flags = 0;
  if (k & 0x20) flags |= shift::kRightShift;
  if ((k & 0x10) || ((k & 0x01) && !(k & 0x20))) flags |= shift::kLeftShift;
  if (k & (0x04 | 0x40 | 0x80)) flags |= shift::kCtrl;
  if (k & (0x08 | 0x02)) flags |= shift::kAlt;
  return flags;
}

TerminalInput::TerminalInput(int fd, const TerminalInputOptions& options)
    : fd_(fd), writeFd_(options.writeFd >= 0 ? options.writeFd : fd), placement_(options.placement),
      escTimeoutMs_(options.escTimeoutMs) {
  uint8_t state = 0;
  kernelShift_ = ReadKernelShift(fd_, state);
  decoder_.linuxConsole = options.term == "linux" || kernelShift_;
  decoder_.metaBitIsAlt = options.metaBitIsAlt;
}

void TerminalInput::ReadKernelShiftFlags() noexcept {
  uint8_t state = 0;
  if (!kernelShift_ || !ReadKernelShift(fd_, state)) return;
  kernelFlags_ = ShiftFlagsFromKernel(state);
  decoder_.consoleShiftFlags = kernelFlags_;
}

TerminalInput::Clock::duration TerminalInput::EscRemaining() const {
  return Left(lastByte_ + std::chrono::milliseconds(escTimeoutMs_));
}

void TerminalInput::ReadInput(Clock::duration wait) {
  if (exhausted_) return;
  pollfd p{fd_, POLLIN, 0};
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(wait, Clock::duration::zero()));
  const timespec limit{static_cast<time_t>(ns.count() / 1000000000), static_cast<long>(ns.count() % 1000000000)};
  const int ready = ::ppoll(&p, 1, &limit, nullptr);
  if (ready < 0) {
    if (errno != EINTR) exhausted_ = true;
    return;
  }
  if (ready == 0) return;
  if (!(p.revents & POLLIN)) {
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) exhausted_ = true;
    return;
  }
  char bytes[4096];
  const ssize_t n = ::read(fd_, bytes, sizeof bytes);
  if (n < 0) {
    if (errno != EINTR && errno != EAGAIN) exhausted_ = true;
    return;
  }
  if (n == 0) {
    exhausted_ = true;
    return;
  }
  ReadKernelShiftFlags();  // the flags as they are with these keys
  FeedBytes(decoder_, std::string_view(bytes, static_cast<size_t>(n)), events_);
  // Only a sequence left unfinished waits out the Esc timeout from here.
  if (HasPending(decoder_)) lastByte_ = Clock::now();
}

void TerminalInput::Negotiate() {
  if (decoder_.linuxConsole || exhausted_) return;
  if (!WriteFully(writeFd_, std::string(kMetaSendsEscape) + std::string(kKittyQuery))) return;
  restore_ = std::string(kMetaRestore);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kNegotiateTimeoutMs);
  bool kittyAnswered = false;
  bool attributesAnswered = false;
  size_t checked = events_.size();
  while (!attributesAnswered && !exhausted_) {
    const Clock::duration left = Left(deadline);
    if (left <= Clock::duration::zero()) break;
    ReadInput(left);
    // Take the answers out; keys typed meanwhile stay for Poll.
    for (size_t i = checked; i < events_.size();) {
      const KeyEventKind kind = events_[i].kind;
      if (kind == KeyEventKind::KittyFlags || kind == KeyEventKind::DeviceAttributes) {
        if (kind == KeyEventKind::KittyFlags && !attributesAnswered) kittyAnswered = true;
        if (kind == KeyEventKind::DeviceAttributes) attributesAnswered = true;
        events_.erase(events_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    checked = events_.size();
  }
  if (!kittyAnswered) return;
  const std::string push = "\x1b[>" + std::to_string(kKittyFlags) + "u";
  if (!WriteFully(writeFd_, push)) return;
  decoder_.kittyKeys = true;
  restore_ = std::string(kKittyPop) + restore_;
}

void TerminalInput::Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  // A poll that does not wait (the program's checks for a key) reads the
  // clock only for an unfinished sequence.
  const bool waits = timeoutMs > 0;
  const Clock::time_point deadline = waits ? Clock::now() + std::chrono::milliseconds(timeoutMs) : Clock::time_point{};
  ReadKernelShiftFlags();
  if (placement_ && !placement_->usable) {
    // The size notice shows: keys and clicks now would act on a screen that
    // nobody sees, so they are read and dropped.
    ReadInput(Left(deadline));
    if (HasPending(decoder_) && EscRemaining() == Clock::duration::zero()) Flush(decoder_, events_);
    std::erase_if(events_, [](const KeyEvent& e) { return e.kind == KeyEventKind::Key || e.kind == KeyEventKind::Mouse; });
    return;
  }
  const int rowOffset = placement_ ? placement_->rowOffset : 0;
  const int columnOffset = placement_ ? placement_->columnOffset : 0;
  for (;;) {
    Clock::duration wait = events_.empty() && waits ? Left(deadline) : Clock::duration::zero();
    if (HasPending(decoder_)) {
      const Clock::duration esc = EscRemaining();
      if (esc < wait) wait = esc > kEscWatch ? esc - kEscWatch : Clock::duration::zero();
    }
    ReadInput(wait);
    if (HasPending(decoder_) && EscRemaining() == Clock::duration::zero()) Flush(decoder_, events_);
    if (!events_.empty() || exhausted_ || !waits || Clock::now() >= deadline) break;
  }
  if (exhausted_ && HasPending(decoder_)) Flush(decoder_, events_);
  if (kernelShift_) keyboard.SetShiftFlags(kernelFlags_);
  // A press and its release read together must still be seen by a program
  // that polls the buttons and the shift flags: a change of either ends the
  // delivery, and the rest waits for the next poll.
  size_t delivered = 0;
  while (delivered < events_.size()) {
    const KeyEvent& e = events_[delivered++];
    if (e.kind == KeyEventKind::Key) {
      if (e.key.IsExtended()) {
        keyboard.PushExtended(e.key.scanCode);
      } else {
        keyboard.PushCharacter(e.key.character);
      }
    } else if (e.kind == KeyEventKind::ShiftFlags) {
      if (kernelShift_ || e.shiftFlags == keyboard.ShiftFlags()) continue;
      keyboard.SetShiftFlags(e.shiftFlags);
      break;
    } else if (e.kind == KeyEventKind::Mouse) {
      const uint16_t before = mouse.Status().buttons;
      mouse.Report(e.buttons, e.column - columnOffset, std::max(1, e.row - rowOffset));
      if (e.buttons != before) break;
    }  // else a late answer to the start-up queries
  }
  events_.erase(events_.begin(), events_.begin() + static_cast<long>(delivered));
}

}  // namespace platform

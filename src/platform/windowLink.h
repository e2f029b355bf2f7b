// The connection between the input system and the window the root program
// keeps: a stream socket, one end each; the root hands the input system its
// end by number in the setting QEL_WINDOW_LINK. The host's own (posix/;
// the Windows build has no window, so no link either).
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "result.h"
#include "windowWire.h"

namespace platform {

class WindowLink {
 public:
  WindowLink() = default;  // none
  ~WindowLink();
  WindowLink(WindowLink&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  WindowLink& operator=(WindowLink&& other) noexcept;
  WindowLink(const WindowLink&) = delete;
  WindowLink& operator=(const WindowLink&) = delete;

  // The end the setting names (a descriptor number), taken over.
  static Result<WindowLink, Problem> FromSetting(std::string_view setting);
  // Two connected ends, neither passed on to programs this one starts.
  static Result<std::pair<WindowLink, WindowLink>, Problem> Pair();

  bool IsOpen() const noexcept { return fd_ >= 0; }
  int Descriptor() const noexcept { return fd_; }
  // Sends every byte; false when the other end is gone.
  bool Send(std::span<const uint8_t> bytes) noexcept;
  // Waits up to timeoutMs for bytes and gives what came to `reader`; false
  // once the other end has closed.
  bool Receive(int timeoutMs, WireReader& reader);
  void Close() noexcept;

 private:
  explicit WindowLink(int fd) noexcept : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform

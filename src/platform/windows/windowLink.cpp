// The Windows build has no window (no SDL2 for it), so no root keeps one and
// no link to it can be given.
#include "../windowLink.h"

namespace platform {

WindowLink::~WindowLink() = default;

WindowLink& WindowLink::operator=(WindowLink&& other) noexcept {
  fd_ = std::exchange(other.fd_, -1);
  return *this;
}

Result<WindowLink, Problem> WindowLink::FromSetting(std::string_view) {
  return Problem{"This build has no window display, so QEL_WINDOW_LINK names nothing it can use."};
}

Result<std::pair<WindowLink, WindowLink>, Problem> WindowLink::Pair() {
  return Problem{"This build has no window display."};
}

bool WindowLink::Send(std::span<const uint8_t>) noexcept { return false; }
bool WindowLink::Receive(int, WireReader&) { return false; }
void WindowLink::Close() noexcept { fd_ = -1; }

}  // namespace platform

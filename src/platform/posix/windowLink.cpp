// The link as a Unix stream socket pair.
#include "../windowLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

namespace platform {

WindowLink::~WindowLink() { Close(); }

WindowLink& WindowLink::operator=(WindowLink&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

Result<WindowLink, Problem> WindowLink::FromSetting(std::string_view setting) {
  int fd = -1;
  const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), fd);
  struct stat status {};
  if (error != std::errc() || end != setting.data() + setting.size() || fd < 3 || ::fstat(fd, &status) != 0 ||
      !S_ISSOCK(status.st_mode)) {
    return Problem{"QEL_WINDOW_LINK must name the root program's window connection, not \"" +
                   std::string(setting) + "\""};
  }
  // Ours alone: the programs the input system starts do not get it.
  ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return WindowLink(fd);
}

Result<std::pair<WindowLink, WindowLink>, Problem> WindowLink::Pair() {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
    return Problem{std::string("The window connection cannot be made: ") + std::strerror(errno)};
  return std::pair<WindowLink, WindowLink>(WindowLink(fds[0]), WindowLink(fds[1]));
}

bool WindowLink::Send(std::span<const uint8_t> bytes) noexcept {
  while (!bytes.empty() && fd_ >= 0) {
    // A gone root is an error here, not a SIGPIPE that ends the program.
    const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes = bytes.subspan(static_cast<size_t>(sent));
  }
  return fd_ >= 0;
}

bool WindowLink::Receive(int timeoutMs, WireReader& reader) {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  const int ready = ::poll(&p, 1, timeoutMs);
  if (ready < 0) return errno == EINTR;
  if (ready == 0) return true;
  uint8_t buffer[16384];
  for (;;) {
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) {
      reader.Feed(std::span<const uint8_t>(buffer, static_cast<size_t>(got)));
      if (static_cast<size_t>(got) < sizeof buffer) return true;
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    return false;  // closed, or broken
  }
}

void WindowLink::Close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform

#include "vaduvoz/terminalModes.h"

#include <termios.h>
#include <unistd.h>

#include <string_view>

#include "platform/terminalSession.h"

namespace vaduvoz {
namespace {

// CAN ends a sequence the child was cut off in; then the kitty keyboard
// mode and xterm's meta key mode that the input system's keyboard may have
// pushed or saved (popping or restoring nothing changes nothing); then the
// session's own modes: attributes, mouse, autowrap, cursor, main screen.
constexpr std::string_view kKeyboardRestore = "\x18\x1b[<u\x1b[?1036r";

}  // namespace

struct TerminalModes::Saved {
  int fd = -1;
  termios modes{};
};

TerminalModes::TerminalModes() : saved_(std::make_unique<Saved>()) {}
TerminalModes::~TerminalModes() = default;

void TerminalModes::Save() noexcept {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::isatty(fd) && ::tcgetattr(fd, &saved_->modes) == 0) {
      saved_->fd = fd;
      return;
    }
  }
}

void TerminalModes::Restore() const noexcept {
  if (saved_->fd < 0) return;
  platform::WriteFully(saved_->fd, kKeyboardRestore);
  platform::WriteFully(saved_->fd, platform::TerminalRestoreSequence());
  ::tcsetattr(saved_->fd, TCSADRAIN, &saved_->modes);
}

}  // namespace vaduvoz

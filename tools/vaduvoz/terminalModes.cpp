#include "vaduvoz/terminalModes.h"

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

void TerminalModes::Save() noexcept {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::isatty(fd) && ::tcgetattr(fd, &saved_) == 0) {
      fd_ = fd;
      return;
    }
  }
}

void TerminalModes::Restore() const noexcept {
  if (fd_ < 0) return;
  platform::WriteFully(fd_, kKeyboardRestore);
  platform::WriteFully(fd_, platform::TerminalRestoreSequence());
  ::tcsetattr(fd_, TCSADRAIN, &saved_);
}

}  // namespace vaduvoz

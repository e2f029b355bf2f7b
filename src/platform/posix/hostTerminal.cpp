// The terminal on the session's descriptor.
#include "../hostTerminal.h"

#include <unistd.h>

#include "../hostServices.h"
#include "../terminalDisplay.h"
#include "../terminalInput.h"

namespace platform {

std::unique_ptr<Display> TerminalScreen(TerminalSession& session) {
  return std::make_unique<TerminalDisplay>(session);
}

InputChoice TerminalKeys(const InputSettings& settings, TerminalSession& session, int escTimeoutMs) {
  TerminalInputOptions options;
  options.escTimeoutMs = escTimeoutMs;
  options.term = settings.term;
  options.writeFd = session.Fd();
  options.placement = &session.Placement();
  auto input = std::make_unique<TerminalInput>(STDIN_FILENO, options);
  input->Negotiate();
  session.AddRestoreSequence(input->RestoreSequence());
  InputChoice choice;
  choice.input = std::move(input);
  choice.speaker = std::make_unique<BellSpeaker>(session.Fd(), settings.bell != "0");
  return choice;
}

}  // namespace platform

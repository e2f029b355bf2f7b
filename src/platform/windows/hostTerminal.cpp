// The console.
#include "../hostTerminal.h"

#include "../hostServices.h"
#include "consoleDisplay.h"
#include "consoleInput.h"
#include "consoleSession.h"

namespace platform {

std::unique_ptr<Display> TerminalScreen(TerminalSession& session) { return std::make_unique<ConsoleDisplay>(session); }

InputChoice TerminalKeys(const InputSettings& settings, TerminalSession& session, int /*escTimeoutMs*/) {
  InputChoice choice;
  choice.input = std::make_unique<ConsoleInput>(ActiveConsoleInput(), session.Placement());
  choice.speaker = std::make_unique<BellSpeaker>(session.Fd(), settings.bell != "0");
  return choice;
}

}  // namespace platform

// Headless, window or terminal, from the settings.
#include "displayChoice.h"

#include <cstdlib>

#include "headlessDisplay.h"
#include "rootWindow.h"
#include "startupVideoMode.h"
#include "hostTerminal.h"

namespace platform {
namespace {

std::string Variable(const char* name) {
  // getenv gives null for a variable that is not set, and a std::string must not be built from
  // null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

DisplaySettings DisplaySettingsFromEnvironment() {
  DisplaySettings settings;
  if (const char* headless = std::getenv("QEL_HEADLESS")) settings.headless = headless;
  settings.display = Variable("QEL_DISPLAY");
  settings.programOutput = Variable("QEL_PROGRAM_OUTPUT");
  settings.windowPlace = Variable("QEL_WINDOW_PLACE");
  settings.windowLink = Variable("QEL_WINDOW_LINK");
  settings.windowModule = WindowModulePath();
  settings.noColor = Variable("NO_COLOR");
  settings.term = Variable("TERM");
  return settings;
}

DisplayChoice ChooseDisplay(const DisplaySettings& settings) {
  DisplayChoice choice;
  if (settings.headless) {
    // No terminal to ask: colour unless the user says otherwise.
    choice.videoMode = StartupVideoMode(settings.noColor, "headless");
    choice.display = std::make_unique<HeadlessDisplay>(VideoMemory::kMaxRows, *settings.headless);
    return choice;
  }
  if (settings.display == "window") {
    // The adapter's sixteen colours, unless the user asks for none.
    choice.videoMode = StartupVideoMode(settings.noColor, "window");
    auto window = !settings.windowLink.empty()
                      ? ConnectRootWindow(settings.windowLink, settings.programOutput)
                      : OpenWindow(settings.windowModule,
                                   {.placeFile = settings.windowPlace, .programOutput = settings.programOutput});
    if (!window) {
      choice.problem = window.Error().message;
      return choice;
    }
    choice.window = std::move(window).Value();
    choice.display = choice.window.TakeDisplay();
    return choice;
  }
  choice.videoMode = StartupVideoMode(settings.noColor, settings.term);
  auto session = std::make_unique<TerminalSession>(settings.terminalFd);
  if (!session->Begin()) return choice;
  choice.display = TerminalScreen(*session);
  choice.session = std::move(session);
  return choice;
}

}  // namespace platform

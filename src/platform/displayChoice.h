// The one place that chooses the display of a run: headless when the setting
// QEL_HEADLESS is there (its value, when not empty, names a file that keeps
// the last screen as a screen dump), else the terminal on the given
// descriptor. Also gives the video mode found at start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display.h"
#include "terminalSession.h"

namespace platform {

struct DisplaySettings {
  std::optional<std::string> headless;  // QEL_HEADLESS, if set
  std::string noColor;                  // NO_COLOR
  std::string term;                     // TERM
  int terminalFd = 1;
};

// Reads the settings from the environment.
DisplaySettings DisplaySettingsFromEnvironment();

struct DisplayChoice {
  // The terminal while the run owns it; none when headless. Declared before
  // the display, which writes to it, so that it goes last.
  std::unique_ptr<TerminalSession> session;
  // None when there is no terminal to show anything on and no headless setting.
  std::unique_ptr<Display> display;
  int videoMode = 3;
};

DisplayChoice ChooseDisplay(const DisplaySettings& settings);

}  // namespace platform

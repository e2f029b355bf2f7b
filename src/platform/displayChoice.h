// The one place that chooses the display of a run: headless when the setting
// QEL_HEADLESS is there (its value, when not empty, names a file that keeps
// the last screen as a screen dump), else a window when QEL_DISPLAY is
// "window" (the one the root keeps when QEL_WINDOW_LINK names it, else one of
// its own), else the terminal on the given descriptor. Also
// gives the video mode found at start-up.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "display.h"
#include "terminalSession.h"
#include "windowChoice.h"

namespace platform {

struct DisplaySettings {
  std::optional<std::string> headless;  // QEL_HEADLESS, if set
  std::string display;                  // QEL_DISPLAY: "window", or the terminal
  std::string programOutput;            // QEL_PROGRAM_OUTPUT: the window's output screen
  std::string windowPlace;              // QEL_WINDOW_PLACE: the window's place between starts
  std::string windowLink;               // QEL_WINDOW_LINK: the root's window (empty: a window of its own)
  std::filesystem::path windowModule;   // the window module (empty: the build has none)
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
  // The window the display shows in, when it is the window, with the input
  // and speaker still to be taken from it; before the display, which draws
  // in it, for the same reason.
  WindowHandle window;
  // None when there is no terminal to show anything on and no headless
  // setting, or the window cannot open (then `problem` says why).
  std::unique_ptr<Display> display;
  std::string problem;
  int videoMode = 3;
};

DisplayChoice ChooseDisplay(const DisplaySettings& settings);

}  // namespace platform

// What the programs run between two starts wrote, laid out as a console of
// 80 columns shows it: lines, carriage returns, tabs to every eighth column,
// backspaces, long lines wrapped, the oldest lines scrolled away; UTF-8 in
// code page 437 (characters outside it as "?"), escape sequences left out.
// The window shows it at the pause after a run, as the terminal keeps it.
#pragma once

#include <string_view>

#include "videoMemory.h"

namespace platform {

// Writes the text into `screen` (its rows as they are), grey on black, the
// last lines at the bottom when there are more than the screen holds.
void LayOutConsoleText(std::string_view output, VideoMemory& screen);

}  // namespace platform

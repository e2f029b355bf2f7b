// The text screen of a window on the virtual display, by its X window id,
// read from outside the program: the window's place and size from xdotool,
// its dots from the screen, its cells through the font table.
#pragma once

#include <cstdio>
#include <string>

#include "cellReader.h"
#include "platform/windowGeometry.h"
#include "xvfbServer.h"

namespace window_test {

// What a shell command writes to its standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// The 25-row screen the window shows now, or one row of it (`row` from 1);
// empty when the window cannot be found.
inline std::string ScreenOfWindow(const std::string& window, int row = 0) {
  const std::string geometry = CommandOutput("xdotool getwindowgeometry " + window + " 2>/dev/null");
  int x = 0, y = 0, width = 0, height = 0;
  const auto at = geometry.find("Position: ");
  const auto size = geometry.find("Geometry: ");
  if (at == std::string::npos || size == std::string::npos) return "";
  std::sscanf(geometry.c_str() + at, "Position: %d,%d", &x, &y);
  std::sscanf(geometry.c_str() + size, "Geometry: %dx%d", &width, &height);
  const Shot shot = TakeShot(x, y, width, height);
  if (shot.pixels.empty()) return "";
  const CellReader cells(shot, platform::FitPicture(width, height, 640, 400), 25);
  return row == 0 ? cells.Screen() : cells.Text(row);
}

}  // namespace window_test

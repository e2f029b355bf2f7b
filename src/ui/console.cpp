#include "console.h"

#include <algorithm>
#include <cstring>

namespace ui {
namespace {

void ScrollUp(Toolkit& tk) {
  auto bytes = tk.terminal.video.Bytes();
  const size_t row = platform::VideoMemory::kRowBytes;
  const size_t rows = static_cast<size_t>(tk.terminal.video.Rows());
  std::memmove(bytes.data(), bytes.data() + row, (rows - 1) * row);
  for (int column = 1; column <= 80; ++column)
    tk.terminal.video.Put(column, static_cast<int>(rows), ' ', tk.display.consoleAttr);
}

void NewLine(Toolkit& tk) {
  tk.display.cursorColumn = 1;
  if (tk.display.cursorRow < tk.terminal.video.Rows())
    ++tk.display.cursorRow;
  else
    ScrollUp(tk);
}

// The adapter's cursor goes with console output, as the BIOS moves it; it
// shows or stays hidden as it was.
void MoveCursor(Toolkit& tk) {
  platform::TextCursor cursor = tk.terminal.video.Cursor();
  cursor.column = tk.display.cursorColumn;
  cursor.row = tk.display.cursorRow;
  tk.terminal.video.SetCursor(cursor);
}

}  // namespace

void ClearScreen(Toolkit& tk) {
  const int rows = tk.terminal.video.Rows();
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= 80; ++column) tk.terminal.video.Put(column, row, ' ', tk.display.consoleAttr);
  tk.display.cursorColumn = 1;
  tk.display.cursorRow = 1;
  MoveCursor(tk);
}

void ConsoleWrite(Toolkit& tk, std::string_view text) {
  for (char c : text) {
    if (c == '\r') {
      tk.display.cursorColumn = 1;
    } else if (c == '\n') {
      NewLine(tk);
    } else {
      tk.terminal.video.Put(tk.display.cursorColumn, tk.display.cursorRow, static_cast<uint8_t>(c),
                           tk.display.consoleAttr);
      if (++tk.display.cursorColumn > 80) NewLine(tk);
    }
  }
  MoveCursor(tk);
}

void ConsoleWriteLine(Toolkit& tk, std::string_view text) {
  ConsoleWrite(tk, text);
  NewLine(tk);
  MoveCursor(tk);
}

}  // namespace ui

#include "screenOutput.h"

#include <algorithm>
#include <array>
#include <string>

namespace ui {
namespace {

struct SchemeColours {
  uint8_t bright, dim, reverse, bar, console;
  uint16_t mouseScreenMask, mouseCursorMask;
};
constexpr SchemeColours kMono{15, 7, 0x70, 0x70, 15, 0xFFFF, 0xF700};
constexpr SchemeColours kColour{14, 11, 0x60, 0x1F, 14, 0x00FF, 0x4000};

void Apply(Toolkit& tk, const SchemeColours& s) {
  tk.display.consoleAttr = s.console;  // foreground on black
  tk.display.brightAttr = s.bright;
  tk.display.dimAttr = s.dim;
  tk.display.reverseAttr = s.reverse;
  tk.display.barAttr = s.bar;
  if (tk.mousePresent) tk.terminal.mouse.SetTextCursor(s.mouseScreenMask, s.mouseCursorMask);
}

void SetMode(Toolkit& tk, int mode) {
  tk.terminal.video.SetMode(mode);
  tk.display.window = ConsoleWindow{};
}

int RowWidth(const Toolkit& tk) { return tk.display.window.right; }

}  // namespace

void InitToolkit(Toolkit& tk) {
  tk.mousePresent = tk.terminal.mouse.Reset();
  tk.mouseRows.Clear();
  SelectScheme(tk, false);
  text::ClearList(tk.list);
}

void SelectScheme(Toolkit& tk, bool changeMode) {
  tk.display.screenMode = static_cast<int16_t>(tk.terminal.video.Mode());
  tk.display.videoSegment = tk.display.screenMode == 7 ? 0xB000 : 0xB800;
  if (tk.display.screenMode == 3)
    UseColourScheme(tk, changeMode);
  else
    UseMonoScheme(tk, changeMode);
}

void UseMonoScheme(Toolkit& tk, bool changeMode) {
  if (changeMode) SetMode(tk, tk.display.screenMode == 7 ? 7 : 2);
  Apply(tk, kMono);
}

void UseColourScheme(Toolkit& tk, bool changeMode) {
  if (changeMode) SetMode(tk, 3);
  Apply(tk, kColour);
}

void ToggleUnreadableDisplay(Toolkit& tk) {
  // The bright attribute tells which scheme is in force: 15 under mono, 14 under colour.
  if (tk.display.brightAttr == kMono.bright)
    UseColourScheme(tk, true);
  else
    UseMonoScheme(tk, true);
}

int ScreenOffset(const Toolkit& tk, int column, int row) {
  // Two bytes a cell: with a right edge of 80, column 3 of row 2 gives 4 + 160 = 164.
  return 2 * (column - 1) + 2 * RowWidth(tk) * (row - 1);
}

uint8_t ScreenCharAt(const Toolkit& tk, int column, int row) {
  const int offset = ScreenOffset(tk, column, row);
  const auto bytes = tk.terminal.video.Bytes();
  if (offset < 0 || static_cast<size_t>(offset) >= bytes.size()) return 0;
  return bytes[static_cast<size_t>(offset)];
}

namespace {
// One block move of character and attribute pairs, cut at the end of video
// memory (callers keep within the screen; nothing may land outside it).
void MoveCells(Toolkit& tk, std::string_view chars, const uint8_t* attrs, int column, int row) {
  const auto bytes = tk.terminal.video.Bytes();
  const long offset = ScreenOffset(tk, column, row);
  for (size_t i = 0; i < chars.size(); ++i) {
    const long at = offset + 2 * static_cast<long>(i);
    if (at < 0) continue;
    if (static_cast<size_t>(at) + 1 >= bytes.size()) break;
    bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(chars[i]);
    bytes[static_cast<size_t>(at) + 1] = attrs[i];
  }
}
}  // namespace

void WriteAt(Toolkit& tk, std::string_view text, int column, int row, uint8_t attr) {
  const text::Text t(text);
  if (t.Empty()) return;
  std::array<uint8_t, 255> attrs;
  attrs.fill(attr);
  MoveCells(tk, t.View(), attrs.data(), column, row);
}

void WriteCentred(Toolkit& tk, std::string_view text, int row, uint8_t attr) {
  const text::Text t(text);
  WriteAt(tk, t, 40 - (static_cast<int>(t.Length()) - 1) / 2, row, attr);
}

void ClearLine(Toolkit& tk, int row) { WriteAt(tk, std::string(80, ' '), 1, row, tk.display.dimAttr); }

void WriteLegend(Toolkit& tk, std::string_view text, uint8_t column, uint8_t row, bool clearFirst) {
  const text::CountedString<80> t(text);
  if (clearFirst) ClearLine(tk, row);
  const int length = static_cast<int>(t.Length());
  const int start = column == 0 ? 40 - (length - 1) / 2 : column;
  std::array<uint8_t, 80> attrs{};
  uint8_t current = tk.display.brightAttr;
  for (int i = 0; i < length; ++i) {
    const uint8_t c = t.At(static_cast<size_t>(i));
    if (current == tk.display.dimAttr && ((c >= 1 && c <= 31) || (c >= 'A' && c <= 'Z')))
      current = tk.display.brightAttr;
    else if (current == tk.display.brightAttr && c == '-')
      current = tk.display.dimAttr;
    attrs[static_cast<size_t>(i)] = current;
  }
  if (length > 0) MoveCells(tk, t.View(), attrs.data(), start, row);
}

void ShowEscMark(Toolkit& tk) { WriteAt(tk, "Esc", 78, tk.display.window.bottom, tk.display.brightAttr); }

void ClearArea(Toolkit& tk, int left, int top, int right, int bottom) {
  const ConsoleWindow saved = tk.display.window;
  tk.display.window = ConsoleWindow{left, top, right, bottom};
  // Blank the window through the console: the cells themselves, whatever the
  // row width of the moment. Rectangles outside the screen are cut to it.
  auto& video = tk.terminal.video;
  const int rows = video.Rows();
  for (int row = std::max(top, 1); row <= std::min(bottom, rows); ++row)
    for (int column = std::max(left, 1); column <= std::min(right, 80); ++column)
      video.Put(column, row, ' ', static_cast<uint8_t>(tk.display.consoleAttr & 0x0F));
  tk.display.window = saved;
}

void ShowMessage(Toolkit& tk, std::string_view text) {
  // Clearing first keeps the ends of a longer earlier message from showing beside this one.
  ClearLine(tk, kMessageLine);
  Beep(tk, 440, 30);
  WriteCentred(tk, text, kMessageLine, tk.display.reverseAttr);
}

void ShowPrompt(Toolkit& tk, std::string_view text) {
  ClearLine(tk, kMessageLine);
  WriteCentred(tk, text, kMessageLine, tk.display.reverseAttr);
}

void Beep(Toolkit& tk, int frequencyHz, int durationMs) {
  if (tk.terminal.speaker) tk.terminal.speaker->Tone(frequencyHz, durationMs);
}

}  // namespace ui

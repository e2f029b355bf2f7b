// Text on the screen: direct writes into video memory in the colour scheme in
// force, the message line (row 23), key legends, and the toolkit's start-up.
// Columns and rows are 1-based.
#pragma once

#include <cstdint>
#include <string_view>

#include "toolkit.h"

namespace ui {

inline constexpr int kMessageLine = 23;

// Once at start-up, before any other toolkit routine: detects the mouse,
// chooses the scheme from the video mode and empties the string list.
void InitToolkit(Toolkit& tk);

void SelectScheme(Toolkit& tk, bool changeMode);
void UseMonoScheme(Toolkit& tk, bool changeMode);
void UseColourScheme(Toolkit& tk, bool changeMode);
// The start menu's fix for an unreadable display: to the other scheme, with
// a mode change.
void ToggleUnreadableDisplay(Toolkit& tk);

int ScreenOffset(const Toolkit& tk, int column, int row);
uint8_t ScreenCharAt(const Toolkit& tk, int column, int row);

// No clipping at column 80: a text runs on into the next row, as video memory
// is contiguous; nothing is written past the last cell of the screen.
void WriteAt(Toolkit& tk, std::string_view text, int column, int row, uint8_t attr);
void WriteCentred(Toolkit& tk, std::string_view text, int row, uint8_t attr);
void ClearLine(Toolkit& tk, int row);
// Key names bright, descriptions dim ("F3-select choice"); column 0 centres.
void WriteLegend(Toolkit& tk, std::string_view text, uint8_t column, uint8_t row, bool clearFirst);
void ShowEscMark(Toolkit& tk);
void ClearArea(Toolkit& tk, int left, int top, int right, int bottom);
void ShowMessage(Toolkit& tk, std::string_view text);
void ShowPrompt(Toolkit& tk, std::string_view text);

// Sounds the speaker for that long; the toolkit uses 440 Hz.
void Beep(Toolkit& tk, int frequencyHz, int durationMs);

}  // namespace ui

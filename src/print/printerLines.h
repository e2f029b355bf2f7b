// Lines to the printer port: plain text with CR LF line ends and form feeds,
// or the small PostScript program that prints the same lines in 12-point
// Courier.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/printerDevice.h"
#include "ui/toolkit.h"

namespace print {

inline constexpr char kFormFeed = '\x0c';

// One line: plain, the text and a line end; PostScript, the text shown and
// the current point moved to the start of the next line.
void PrintLine(platform::PrinterDevice& printer, std::string_view text, bool postScript);
// The end of a page: a form feed line, or the PostScript page end "FF".
void EndPage(platform::PrinterDevice& printer, bool postScript);
// The set-up written once before the first line of a PostScript printout.
void WritePostScriptPrologue(platform::PrinterDevice& printer);
// The text as the inside of a PostScript string: "\", "(" and ")" escaped.
std::string PostScriptEscaped(std::string_view text);

// When a key is waiting it is read: Esc sets the cancel flag, any other key
// clears it. The screen is presented first unless `present` is false.
void PollEsc(ui::Toolkit& tk, bool& cancel, bool present = true);

}  // namespace print

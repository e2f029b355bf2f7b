#include "printerLines.h"

#include "ui/getKey.h"
#include "ui/keyCodes.h"

namespace print {

namespace {
constexpr std::string_view kLineEnd = "\r\n";
}

void AppendPrinterLine(std::string& out, std::string_view prefix, std::string_view text, bool postScript) {
  if (!postScript) {
    if (!prefix.empty()) out.append(prefix);
    out.append(text).append(kLineEnd);
    return;
  }
  out.append("(").append(prefix).append(PostScriptEscaped(text)).append(") show").append(kLineEnd);
  out.append("CR").append(kLineEnd);
  out.append("0 -12.00 rmoveto").append(kLineEnd);
}

void PrintLine(platform::PrinterDevice& printer, std::string_view text, bool postScript) {
  if (!postScript) {
    printer.Write(text);
    printer.Write(kLineEnd);
    return;
  }
  std::string lines;
  AppendPrinterLine(lines, {}, text, postScript);
  printer.Write(lines);
}

void GatheredPrintout::Flush() {
  if (bytes_.empty()) return;
  printer_.Write(bytes_);
  bytes_.clear();
}

void EndPage(platform::PrinterDevice& printer, bool postScript) {
  // Sent as a plain line even for PostScript; otherwise FF would be printed as text instead of
  // run.
  PrintLine(printer, postScript ? std::string_view("FF") : std::string_view(&kFormFeed, 1), false);
}

void WritePostScriptPrologue(platform::PrinterDevice& printer) {
  for (std::string_view line : {"/CR {currentpoint exch pop 20 exch moveto} def", "/FF {showpage 20 770 moveto} def",
                                "20 770 moveto", "/Courier findfont 12.00 scalefont setfont"})
    PrintLine(printer, line, false);
}

std::string PostScriptEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\\' || c == '(' || c == ')') escaped += '\\';
    escaped += c;
  }
  return escaped;
}


void PollEsc(ui::Toolkit& tk, bool& cancel, bool present) {
  const bool waiting = present ? tk.terminal.KeyWaiting() : tk.terminal.KeyArrived();
  if (waiting) cancel = ui::GetKey(tk) == ui::key::kEsc;
}

}  // namespace print

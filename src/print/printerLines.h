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
// The bytes of one line, `prefix` then `text`, as PrintLine sends them,
// added to `out`. The prefix needs no PostScript escapes.
void AppendPrinterLine(std::string& out, std::string_view prefix, std::string_view text, bool postScript);

// A printout's lines gathered into large pieces before they go to the
// printer, so that a long file goes out in a write a block rather than two
// a line. What is gathered goes out at Flush, at the latest when it goes.
class GatheredPrintout {
 public:
  explicit GatheredPrintout(platform::PrinterDevice& printer, bool postScript) : printer_(printer), postScript_(postScript) {}
  ~GatheredPrintout() { Flush(); }
  GatheredPrintout(const GatheredPrintout&) = delete;
  GatheredPrintout& operator=(const GatheredPrintout&) = delete;

  // A line, `prefix` (which needs no PostScript escapes) then `text`.
  void Line(std::string_view text, std::string_view prefix = {}) {
    AppendPrinterLine(bytes_, prefix, text, postScript_);
    if (bytes_.size() >= kPieceBytes) Flush();
  }
  void EndPage() {
    AppendPrinterLine(bytes_, {}, postScript_ ? std::string_view("FF") : std::string_view(&kFormFeed, 1), false);
    if (bytes_.size() >= kPieceBytes) Flush();
  }
  void Flush();

 private:
  static constexpr size_t kPieceBytes = 64 * 1024;
  platform::PrinterDevice& printer_;
  bool postScript_;
  std::string bytes_;
};

// The text as the inside of a PostScript string: "\", "(" and ")" escaped.
std::string PostScriptEscaped(std::string_view text);

// When a key is waiting it is read: Esc sets the cancel flag, any other key
// clears it. The screen is presented first unless `present` is false.
void PollEsc(ui::Toolkit& tk, bool& cancel, bool present = true);

}  // namespace print

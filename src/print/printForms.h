// The screens on paper: each screen drawn on the display as the editor shows
// it and rows 1 to 22 copied to the printer, empty or with the data of every
// alternative and page. Two screens share a page.
#pragma once

#include "editor/editorContext.h"
#include "platform/printerDevice.h"

namespace print {

// One forms printout: Esc stops it, and the separator after each screen
// alternates between six empty lines and a form feed.
struct FormsPrintout {
  bool cancel = false;
  bool formFeedNext = false;
};

// Copies the characters of the rows (trailing blanks included) to the
// printer, one line each, polling Esc before every row.
void PrintScreenRows(ui::Toolkit& tk, platform::PrinterDevice& printer, int firstRow, int lastRow, bool& cancel);

// Every screen with its labels, counters and fixed texts, no values.
void PrintBlankForms(editor::EditorContext& ctx, platform::PrinterDevice& printer);
// Every screen, alternative and page with its values; the first screen only
// with the first alternative. The editor's alternative, pages and section
// are given back afterwards, also when Esc stops the printout.
void PrintFormsWithData(editor::EditorContext& ctx, platform::PrinterDevice& printer);

}  // namespace print

#include "printForms.h"

#include <string>

#include "printerLines.h"
#include "data/inputData.h"
#include "data/sections.h"
#include "editor/screenTexts.h"
#include "editor/statusLine.h"
#include "ui/console.h"
#include "ui/screenOutput.h"

namespace print {
namespace {

constexpr int kFormRows = 22;
constexpr int kRowsBetweenForms = 6;

void WriteSeparator(platform::PrinterDevice& printer, FormsPrintout& printout) {
  if (printout.formFeedNext) {
    PrintLine(printer, std::string_view(&kFormFeed, 1), false);
  } else {
    for (int i = 0; i < kRowsBetweenForms; ++i) PrintLine(printer, "", false);
  }
  printout.formFeedNext = !printout.formFeedNext;
}

void StartForms(ui::Toolkit& tk, std::string_view title) {
  ui::ClearScreen(tk);
  ui::WriteCentred(tk, title, 24, tk.display.reverseAttr);
  ui::ShowEscMark(tk);
}

}  // namespace

void PrintScreenRows(ui::Toolkit& tk, platform::PrinterDevice& printer, int firstRow, int lastRow, bool& cancel) {
  tk.terminal.Present();
  for (int row = firstRow; row <= lastRow; ++row) {
    PollEsc(tk, cancel);
    if (cancel) return;
    std::string line(80, ' ');
    for (int column = 1; column <= 80; ++column)
      line[static_cast<size_t>(column - 1)] = static_cast<char>(ui::ScreenCharAt(tk, column, row));
    PrintLine(printer, line, false);
  }
}

void PrintBlankForms(editor::EditorContext& ctx, platform::PrinterDevice& printer) {
  ui::Toolkit& tk = ctx.tk;
  StartForms(tk, "PRINTING FORMS");
  // Each form names its own screen's section, as the editor shows it there.
  const int keptSection = ctx.data.currentSection;
  FormsPrintout printout;
  const auto& screens = ctx.Description().screens;
  for (size_t i = 0; i < screens.size() && !printout.cancel; ++i) {
    const int screenNumber = static_cast<int>(i) + 1;
    const auto& screen = screens[i];
    data::FindSectionOfScreen(ctx.data, screenNumber);
    editor::ShowFieldLabels(ctx, screen);
    if (const data::Alternative* first = data::AlternativeAt(ctx.data, screenNumber, 1))
      editor::ShowScreenHeader(ctx, screenNumber, *first);
    editor::ShowScreenTexts(tk, screen);
    PrintScreenRows(tk, printer, 1, kFormRows, printout.cancel);
    if (!printout.cancel) WriteSeparator(printer, printout);
  }
  ctx.data.currentSection = keptSection;
}

void PrintFormsWithData(editor::EditorContext& ctx, platform::PrinterDevice& printer) {
  ui::Toolkit& tk = ctx.tk;
  data::InputData& data = ctx.data;
  StartForms(tk, "PRINTING FORMS WITH DATA");
  const int keptAlternative = data.currentAlternative;
  const int keptSection = data.currentSection;
  FormsPrintout printout;
  const auto& screens = ctx.Description().screens;

  for (int a = 1; a <= data.alternativeCount && !printout.cancel; ++a) {
    data.currentAlternative = a;
    for (size_t i = 0; i < screens.size() && !printout.cancel; ++i) {
      const int screenNumber = static_cast<int>(i) + 1;
      if (screens[i].maxAlternatives < a) continue;
      if (i == 0 && a > 1) continue;
      data::Alternative* alternative = data::AlternativeAt(data, screenNumber, a);
      if (alternative == nullptr) continue;
      const int keptPage = alternative->currentPage;
      const int pageCount = alternative->PageCount();
      for (int p = 1; p <= pageCount; ++p) {
        alternative->currentPage = p;
        data::Alternative* shown = nullptr;
        data::Page* page = nullptr;
        editor::ShowScreen(ctx, screenNumber, shown, page);
        PrintScreenRows(tk, printer, 1, kFormRows, printout.cancel);
        if (printout.cancel) break;
        WriteSeparator(printer, printout);
      }
      // Looked up again: nothing above adds or removes alternatives, but the
      // pointer is only promised until then.
      if (data::Alternative* again = data::AlternativeAt(data, screenNumber, a)) again->currentPage = keptPage;
    }
  }
  data.currentAlternative = keptAlternative;
  data.currentSection = keptSection;
}

}  // namespace print

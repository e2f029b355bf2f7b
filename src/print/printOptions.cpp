#include "printOptions.h"

#include <cmath>

#include "data/dataFileName.h"
#include "editor/resumeEditing.h"
#include "helpLines.h"
#include "printFieldHelp.h"
#include "printForms.h"
#include "printTextFile.h"
#include "printerLines.h"
#include "viewTextFile.h"
#include "text/countedString.h"
#include "text/numberText.h"
#include "ui/boxes.h"
#include "ui/console.h"
#include "ui/editLine.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace print {
namespace {

namespace k = ui::key;
using Name = text::CountedString<80>;

// The picture of the Enter key: a left-pointing triangle, a line, a corner.
constexpr std::string_view kPrinterReadyPrompt = "Position Printer and Press \x11\xc4\xd9 :";

// The page size entry; false for Esc.
bool AskPageSize(ui::Toolkit& tk, PrintSettings& settings) {
  ShowHelpLines(tk, kPrinterReadyHelp);
  ui::WriteAt(tk, kPrinterReadyPrompt, 43, 7, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{25};
  for (;;) {
    ui::KeyCode last = 0;
    const text::Text shown = text::FormatNumber(text::Real6::Of(settings.pageSize), 0, 0);
    const text::Text entered = ui::EditLine(tk, shown, 2, 77, 7, last, ui::KeySet{k::kEnter, k::kEsc}, 1);
    if (last == k::kEsc) return false;
    const text::Real6 number = text::TextToNumber(entered);
    if (number == text::InvalidNumber) continue;
    settings.pageSize = static_cast<int16_t>(std::trunc(number.ToDouble()));
    return true;
  }
}

// F: the forms, ended with a form feed whatever the answer.
std::optional<std::string> PrintForms(editor::EditorContext& ctx, platform::PrinterDevice& printer) {
  ui::Toolkit& tk = ctx.tk;
  ShowHelpLines(tk, kFormsHelp);
  ui::WriteAt(tk, "Print Forms With Current Input Data Displayed.  (Y or N) : ", 17, 5, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{16, 20, 25};
  const ui::KeyCode answer = ui::WaitForKey(tk, 'N', 77, 5, ui::KeySet{'Y', 'N', k::kEsc});
  if (answer == 'Y') PrintFormsWithData(ctx, printer);
  if (answer == 'N') PrintBlankForms(ctx, printer);
  PrintLine(printer, std::string_view(&kFormFeed, 1), false);
  return printer.EndPrintout();
}

std::optional<std::string> RunDialogue(editor::EditorContext& ctx, platform::PrinterDevice& printer, const Name& given,
                                       std::string_view dataDirectory, PrintSettings& settings) {
  ui::Toolkit& tk = ctx.tk;
  ui::ClearLine(tk, 25);
  ui::ShowEscMark(tk);
  ui::DrawBox(tk, 1, 1, 80, 9, "SELECT PRINT OPTIONS", tk.display.reverseAttr);
  ui::WriteAt(tk, "Print Input Data, Output Data, Forms, Help or Errors.  (I,O,F,H, or E) :", 3, 3,
              tk.display.brightAttr);

  Name fileName;
  for (;;) {
    fileName = given;
    ShowHelpLines(tk, kMainChoiceHelp);
    tk.mouseRows = ui::KeySet{16, 17, 18, 19, 20, 25};
    const ui::KeyCode choice = ui::WaitForKey(tk, 'O', 77, 3, ui::KeySet{'I', 'O', 'F', 'H', 'E', k::kEsc});
    switch (choice) {
      case k::kEsc: return std::nullopt;
      case 'I':
        fileName = Name(data::DataFileName::AsGiven(given.View(), ctx.Description().dataExtension.View()).File());
        break;
      case 'O': fileName = Name(data::DataFileName::AsGiven(given.View(), "").WithExtension(editor::kReportExtension)); break;
      case 'E': fileName = Name(data::DataFileName::InDirectory("ERRORS", dataDirectory, "PRN").File()); break;
      case 'H': return PrintFieldHelp(ctx, printer);
      case 'F': return PrintForms(ctx, printer);
      default: break;
    }
    if (ui::FileExists(ctx.files, fileName)) break;
    ui::ShowMessage(tk, "File requested not found - must save/run before printing.");
  }

  ShowHelpLines(tk, kScreenOrPrinterHelp);
  ui::WriteAt(tk, "Print Selected File to Screen or Printer  (S or P) : ", 22, 5, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{17, 19, 25};
  const ui::KeyCode where = ui::WaitForKey(tk, 'S', 77, 5, ui::KeySet{'S', 'P', k::kEsc});
  if (where == k::kEsc) return std::nullopt;
  if (where == 'S') {
    ViewTextFile(tk, ctx.files, fileName);
    return std::nullopt;
  }
  if (!AskPageSize(tk, settings)) return std::nullopt;
  ui::WriteCentred(tk, "PRINTING", 25, tk.display.brightAttr);
  ui::ShowEscMark(tk);
  return PrintTextFile(tk, ctx.files, printer, fileName, settings.pageSize, ctx.Options().postScriptPrinter != 0);
}

}  // namespace

std::optional<std::string> SelectPrintOptions(editor::EditorContext& ctx, platform::PrinterDevice& printer,
                                              std::string_view dataFileName, std::string_view dataDirectory,
                                              PrintSettings& settings) {
  ui::Toolkit& tk = ctx.tk;
  std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
  if (!saved) return std::nullopt;
  ui::ClearScreen(tk);
  auto problem = RunDialogue(ctx, printer, Name(dataFileName), dataDirectory, settings);
  ui::RestoreScreen(tk, saved);
  return problem;
}

}  // namespace print

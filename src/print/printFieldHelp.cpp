#include "printFieldHelp.h"

#include <string>

#include "helpLines.h"
#include "printerLines.h"
#include "editor/fieldHelp.h"
#include "text/numberText.h"
#include "ui/console.h"
#include "ui/keyCodes.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace print {
namespace {

constexpr int kHelpPlacement = 20;  // the box on rows 1 to 8
// With the name and six help lines a field takes 1 + 6 + 4 = 11 lines, so a 66-line page holds
// exactly six fields.
constexpr int kEmptyLinesAfterHelp = 4;

enum class Browse { kNext, kFirst, kLeave };

}  // namespace

std::optional<std::string> PrintFieldHelp(editor::EditorContext& ctx, platform::PrinterDevice& printer) {
  ui::Toolkit& tk = ctx.tk;
  namespace k = ui::key;
  ShowHelpLines(tk, kFieldHelpChoiceHelp);
  ui::WriteAt(tk, "Print Field Help to Screen or Printer  (S or P) :", 25, 5, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{17, 19, 25};
  const ui::KeyCode answer = ui::WaitForKey(tk, 'S', 77, 5, ui::KeySet{'S', 'P', k::kEsc});
  if (answer == k::kEsc) return std::nullopt;
  const bool toPrinter = answer == 'P';

  ui::ClearScreen(tk);
  ui::WriteCentred(tk, "PRINTING HELP SCREENS", 24, tk.display.reverseAttr);
  if (!toPrinter) ui::WriteLegend(tk, "Home-first screen  PgDn-next screen", 0, 25, true);
  ui::ShowEscMark(tk);

  bool cancel = false;
  ui::DescriptionLines lines;
  for (;;) {
    tk.mouseRows = ui::KeySet{25};
    Browse browse = Browse::kNext;
    for (const auto& screen : ctx.Description().screens) {
      for (const auto& field : screen.fields) {
        editor::DescriptionFieldHelp help(ctx.reader, field);
        ui::ShowFieldHelp(tk, help, lines, kHelpPlacement);
        const std::string number = text::FormatNumber(text::Real6::Of(screen.screenNumber), 3, 0).Str();
        ui::WriteAt(tk, " Screen " + number + " ", 68, 1, tk.display.reverseAttr);
        if (toPrinter) {
          PrintLine(printer, field.name + " -", false);
          for (const auto& line : lines) PrintLine(printer, line, false);
          for (int i = 0; i < kEmptyLinesAfterHelp; ++i) PrintLine(printer, "", false);
          PollEsc(tk, cancel);
          if (cancel) return printer.EndPrintout();
          continue;
        }
        const ui::KeyCode key = ui::WaitForKey(tk, 0, 0, 0, ui::KeySet{k::kEsc, k::kHome, k::kPgDn});
        if (key == k::kEsc) return std::nullopt;
        if (key == k::kHome) {
          browse = Browse::kFirst;
          break;
        }
      }
      if (browse == Browse::kFirst) break;
    }
    if (toPrinter) return printer.EndPrintout();
  }
}

}  // namespace print

#include "startMenu.h"

#include "loadDescription.h"
#include "programOptionsMenu.h"
#include "editor/screenTexts.h"
#include "optionsMenu/optionsMenu.h"
#include "ui/boxes.h"
#include "ui/console.h"
#include "ui/keyCodes.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace control {

void ShowFirstScreenTexts(Program& program) {
  if (const description::ScreenDef* first = description::ScreenAt(program.description, 1))
    editor::ShowScreenTexts(program.toolkit, *first);
}

void StartMenu(Program& program) {
  ui::Toolkit& tk = program.toolkit;
  ui::KeyCode key = 0;
  bool optionsNotWritten = false;  // said once, on the menu drawn again
  do {
    ui::ClearScreen(tk);
    // The calculation program's version; the loading screen shows our own.
    ui::WriteAt(tk, program.description.versionText, 72, 1, tk.display.dimAttr);
    ShowFirstScreenTexts(program);
    ShowProgramDescription(program);
    ui::ShowEscMark(tk);
    tk.mouseRows.Clear();
    tk.mouseRows.AddRange(15, 19);
    tk.mouseRows.Add(25);

    ui::DrawBox(tk, 15, 13, 65, 21, "OPTIONS", tk.display.reverseAttr);
    ui::ShowPrompt(tk, "PRESS KEY FOR DESIRED OPTION");
    if (optionsNotWritten) ui::ShowMessage(tk, options::kOptionsNotWritten);
    optionsNotWritten = false;
    ui::WriteLegend(tk, "F3 - load an existing file", 18, 15, false);
    // Fixed colours, so this entry stays readable whatever the scheme.
    ui::WriteAt(tk, "F5", 18, 16, 15);
    ui::WriteAt(tk, "- correct unreadable display", 21, 16, 7);
    ui::WriteLegend(tk, "F6 - set program options", 18, 17, false);
    ui::WriteLegend(tk, "F10 - start a new file", 17, 18, false);
    ui::WriteLegend(tk, "Esc - exit program", 17, 19, false);

    key = ui::WaitForKey(tk, 0, 0, 0, ui::KeySet{ui::key::kEsc, ui::key::kF3, ui::key::kF5, ui::key::kF6, ui::key::kF10});
    if (key == ui::key::kF6) {
      ui::ClearScreen(tk);
      optionsNotWritten = !ChangeProgramOptions(program);
    } else if (key == ui::key::kF5) {
      ui::ToggleUnreadableDisplay(tk);
    }
  } while (key != ui::key::kEsc && key != ui::key::kF3 && key != ui::key::kF10);

  if (key == ui::key::kF3) program.loadAtStart = true;
  if (key == ui::key::kEsc) program.exitRequested = true;
}

}  // namespace control

// A short session with the toolkit on the real machine (terminal display and
// terminal input), for the pseudo-terminal tests: a 40-entry list, two yes/no
// questions and one line edit. When the terminal has been given back it
// prints what the user chose, one line:
//   chosen=N key=K first=0|1 second=0|1 text=[TEXT] last=K
#include <cstdio>
#include <memory>
#include <string>

#include "platform/hostMachine.h"
#include "text/stringList.h"
#include "ui/askYesNo.h"
#include "ui/chooseFromList.h"
#include "ui/editLine.h"
#include "ui/keyCodes.h"
#include "ui/screenOutput.h"

int main() {
  platform::HostRunResult started = platform::StartHostRun();
  if (!started) {
    std::fprintf(stderr, "toolkitSession: %s\n", started.Error().message.c_str());
    return 1;
  }
  std::unique_ptr<platform::HostRun> run = std::move(started).Value();
  std::string result;
  {
    ui::Toolkit tk(run->machine);
    ui::InitToolkit(tk);
    for (int i = 1; i <= 40; ++i) {
      char entry[16];
      std::snprintf(entry, sizeof entry, "ENTRY %02d", i);
      text::AddToList(tk.list, tk.heap, entry);
    }
    ui::KeyCode key = 0;
    const int chosen = ui::ChooseFromList(tk, key, "FORTY ENTRIES", "CHOOSE AN ENTRY", 17, 20, 2, 60,
                                          ui::KeySet{ui::key::kF3}, false);

    ui::ClearArea(tk, 1, 1, 80, 25);
    const bool first = ui::AskYesNo(tk, "Keep the entry");
    const bool second = ui::AskYesNo(tk, "Choose again");

    ui::ClearArea(tk, 1, 1, 80, 25);
    ui::WriteAt(tk, "VALUE:", 20, 12, tk.display.brightAttr);
    ui::KeyCode last = 0;
    const text::Text text = ui::EditLine(tk, "12.5", 8, 30, 12, last, ui::KeySet{ui::key::kEnter}, 1);

    result = "chosen=" + std::to_string(chosen) + " key=" + std::to_string(key) + " first=" +
             std::to_string(first) + " second=" + std::to_string(second) + " text=[" + std::string(text.View()) +
             "] last=" + std::to_string(last) + "\n";
  }
  run.reset();  // the terminal is given back here
  std::fputs(result.c_str(), stdout);
  return 0;
}

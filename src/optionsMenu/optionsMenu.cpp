// The options menu.
#include "optionsMenu.h"

#include <array>
#include <string>

#include "ui/boxes.h"
#include "ui/chooseFile.h"
#include "ui/directoryList.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace options {
namespace {

namespace k = ui::key;

constexpr std::array<std::string_view, 7> kFlagLines = {
    "F1-automatically display field help",
    "F2-automatically add pages and alternatives",
    "F3-automatically copy previous data to new pages and alternatives",
    "F4-automatically copy default data to new pages and alternatives",
    "F5-automatically start up in metric",
    "F6-use short input",
    "F7-use postscript printer",
};
constexpr int kFirstFlagRow = 8;

// The flag of F1 to F7, in the order of their rows.
uint8_t& Flag(ProgramOptions& options, const OptionsMenuPlace& place, int n) {
  switch (n) {
    case 0: return options.autoFieldHelp;
    case 1: return options.autoAddPages;
    case 2: return options.copyPreviousData;
    case 3: return place.copyDefaultData;
    case 4: return options.startInMetric;
    case 5: return options.shortInput;
    default: return options.postScriptPrinter;
  }
}

}  // namespace

void SelectDefaultDataDirectory(ui::Toolkit& tk, platform::DosFileSystem& files, text::CountedString<64>& dataDirectory) {
  ui::ChooseFileRequest request;
  request.mode = ui::ListingMode::kDrivesAndDirectories;
  request.title = "Select Default Data Drive and Directory";
  request.exitKeys = ui::KeySet{k::kEsc, k::kF3};
  request.handler = [](ui::KeyCode&, int) {};
  bool cancelled = false;
  text::Text fileName;
  text::Text directory(dataDirectory.View());
  ui::ChooseFile(tk, files, cancelled, fileName, directory, request);
  // Where the chooser ended counts, also after Esc.
  dataDirectory = directory.View();
}

bool ChangeOptions(ui::Toolkit& tk, platform::DosFileSystem& files, const OptionsEnvironment& environment,
                   ProgramOptions& options, const OptionsMenuPlace& place) {
  auto saved = ui::SaveScreen(tk);
  if (!saved) return true;
  const auto& d = tk.display;
  ui::ShowPrompt(tk, "PRESS DESIRED KEY TO CHANGE OPTION");
  ui::ClearLine(tk, 24);
  ui::ClearLine(tk, 25);
  ui::DrawBox(tk, 2, 6, 79, 19, "CHANGE PROGRAM OPTIONS", d.reverseAttr);
  for (size_t i = 0; i < kFlagLines.size(); ++i)
    ui::WriteLegend(tk, kFlagLines[i], 11, static_cast<uint8_t>(kFirstFlagRow + i), false);
  ui::WriteLegend(tk, "F8-set default data drive and directory", 11, 16, false);

  ui::KeyCode key = 0;
  do {
    tk.mouseRows.Clear();
    tk.mouseRows.AddRange(8, 16);
    tk.mouseRows.Add(25);
    ui::ShowCurrentDirectory(tk, place.dataDirectory.View());
    ui::ShowEscMark(tk);
    for (int n = 0; n < static_cast<int>(kFlagLines.size()); ++n)
      ui::WriteAt(tk, Flag(options, place, n) != 0 ? " yes " : " no  ", 5, kFirstFlagRow + n, d.reverseAttr);
    ui::KeySet accepted{k::kEsc};
    accepted.AddRange(k::kF1, k::kF8);
    // Enter stands for key 1, which is not accepted.
    key = ui::WaitForKey(tk, 1, 0, 0, accepted);
    if (key >= k::kF1 && key <= k::kF7) {
      uint8_t& flag = Flag(options, place, key - k::kF1);
      flag = ToggledFlag(flag);
    } else if (key == k::kF8) {
      SelectDefaultDataDirectory(tk, files, place.dataDirectory);
      options.defaultDataDirectory = place.dataDirectory.View();
    }
  } while (key != k::kEsc);

  if (place.enterProgramDirectory) place.enterProgramDirectory();
  const bool written = SaveOptions(files, environment, options);
  ui::RestoreScreen(tk, saved);
  return written;
}

}  // namespace options

// The load as the user sees it, over the data file reader.
#include "fileDialogues/loadDataFile.h"

#include <optional>
#include <string>
#include <string_view>

#include "data/dataFileName.h"
#include "data/readDataFile.h"
#include "data/pagesAndAlternatives.h"
#include "fileDialogues/dataDirectory.h"
#include "platform/dosTextFile.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "ui/messages.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace fileDialogues {
namespace {

using root::RootBlock;

void ShowLoadError(ui::Toolkit& tk, std::string_view fileName, std::string_view errorLine) {
  std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
  if (!saved) return;
  const auto& display = tk.display;
  ui::ClearArea(tk, 1, 1, 80, 25);
  ui::WriteAt(tk, "An error was detected in the data file...", 1, 1, display.dimAttr);
  ui::WriteAt(tk, fileName, 3, 2, display.brightAttr);
  ui::WriteAt(tk, "The error was most likely an invalid card number on the following line:", 1, 4,
              display.dimAttr);
  ui::WriteAt(tk, errorLine.substr(0, 78), 3, 6, display.brightAttr);
  ui::WriteAt(tk, "Check for possible data loss!", 1, 8, display.dimAttr);
  ui::ClearLine(tk, 24);
  ui::ClearLine(tk, 25);
  ui::ShowEscMark(tk);
  while (ui::GetKey(tk) != ui::key::kEsc) {
  }
  ui::RestoreScreen(tk, saved);
}

}  // namespace

void LoadDataFile(ui::Toolkit& tk, platform::DosFileSystem& files, data::InputData& data, root::RootBlock& root) {
  EnterDataDirectory(files, root);
  const auto dataFileName = root.Get(RootBlock::dataFileName);
  const std::string fileName = data::DataFileName::AsGiven(dataFileName.View(), data.description.dataExtension.View()).File();
  auto opened = files.Open(fileName, platform::DosAccess::kRead);

  data::ReadRequest request;
  request.fileName = dataFileName.View();
  if (root.IsSet(RootBlock::positionRequest)) {
    root.SetHandBackPosition(1, 1, 1);
    request.position = data::PositionRequest{root.Get(RootBlock::positionLine), root.Get(RootBlock::currentField)};
  }
  ui::ShowPrompt(tk, "Loading file : " + fileName);
  const data::DataFileRead read =
      data::ReadDataFile(data, opened ? platform::ReadWholeFile(std::move(opened).Value()) : platform::WholeFile{}, request);

  root.Set(RootBlock::metricUnits, read.metricUnits ? 1 : 0);
  if (read.position) {
    root.SetHandBackPosition(read.position->screen, read.position->alternative, read.position->page);
    root.Set(RootBlock::currentField, static_cast<uint16_t>(read.position->field));
    root.Set(RootBlock::positionRequest, 0);
  }
  if (read.RanLow()) {
    ui::MessageWaitEsc(tk, std::string(data::kLowMemoryLoadMessage));
    // Forgotten before the data starts again, so that its first page does
    // not take the name.
    root.Set(RootBlock::dataFileName, "");
    data::ResetAllData(data, data.description.copyDefaultData != 0);
    data.dataChanged = false;
    data.currentSection = 1;
    data.currentAlternative = 1;
  } else if (const data::DataFileFault* stray = read.FirstStrayLine()) {
    ShowLoadError(tk, fileName, stray->text);
  }
}

}  // namespace fileDialogues

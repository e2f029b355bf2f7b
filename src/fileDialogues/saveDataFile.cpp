// The save as the user sees it, over the data file writer.
#include "fileDialogues/saveDataFile.h"

#include <string>

#include "data/writeDataFile.h"
#include "fileDialogues/dataDirectory.h"
#include "ui/messages.h"
#include "ui/screenOutput.h"

namespace fileDialogues {

bool SaveDataFile(ui::Toolkit& tk, platform::DosFileSystem& files, data::InputData& data) {
  EnterDataDirectory(files, data.root);
  const data::DataFileName name = data::SavedFileName(data);
  ui::ShowPrompt(tk, "Saving file : " + name.File());
  if (!data::WriteDataFile(files, data, data.root.Get(root::RootBlock::metricUnits) != 0, name)) {
    ui::ReportDiskFull(tk);
    return false;
  }
  return true;
}

}  // namespace fileDialogues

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
  const data::DataFileWritten written =
      data::WriteDataFile(files, data, data.root.Get(root::RootBlock::metricUnits) != 0, name);
  if (!written) {
    // A full disk is the common case; what else stood in the way is named.
    if (written.problem.empty()) {
      ui::ReportDiskFull(tk);
    } else {
      ui::MessageWaitEsc(tk, "NOT SAVED: " + written.problem);
    }
    return false;
  }
  if (written.valuesCut > 0)
    ui::MessageWaitEsc(tk, "A VALUE HELD A LINE END OR THE BYTE 1A: IT WAS SAVED UP TO THERE");
  return true;
}

}  // namespace fileDialogues

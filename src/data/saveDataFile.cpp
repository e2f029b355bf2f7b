// Saving the input data file without ever leaving a partial one in its place.
#include "data/saveDataFile.h"

#include <string>

#include "data/cardLines.h"
#include "data/dataFileCommit.h"
#include "platform/dosFile.h"
#include "platform/stop.h"
#include "ui/messages.h"
#include "ui/screenOutput.h"

namespace data {
namespace {

// Lines are gathered into blocks of 32 KiB so that a large file is not
// written a line at a time; every failed write, commit or close counts one
// error, and writing goes on after one.
class CardFileWriter final : public CardLineSink {
 public:
  static constexpr size_t kBlockBytes = 32 * 1024;

  explicit CardFileWriter(platform::DosResult<platform::DosFile> created) : CardLineSink(kBlockBytes) {
    if (created) {
      file_ = std::move(created).Value();
    } else {
      ++errors_;
    }
  }

  // The end-of-file byte, the last block, the commit to the disk and the
  // close; the number of errors in all.
  uint32_t Finish() {
    block += static_cast<char>(0x1A);
    BlockFull();
    if (file_.IsOpen()) {
      if (!file_.Commit()) ++errors_;
      if (!file_.Close()) ++errors_;
    }
    return errors_;
  }

 protected:
  void BlockFull() override {
    if (file_.IsOpen() && !file_.Write(block)) ++errors_;
    block.clear();
  }

 private:
  platform::DosFile file_;
  uint32_t errors_ = 0;
};

}  // namespace

void EnterDataDirectory(platform::DosFileSystem& files, const root::RootBlock& root) {
  const auto directory = root.Get(root::RootBlock::dataDirectory);
  if (directory.Empty()) return;
  const platform::DosStatus changed = files.ChangeDirectory(directory.View());
  if (!changed) platform::RuntimeErrorStop(static_cast<int>(changed.Error()));
}

bool SaveDataFile(ui::Toolkit& tk, InputData& data, root::RootBlock& root) {
  platform::DosFileSystem& files = tk.machine.files;
  EnterDataDirectory(files, data.root);

  const Alternative* first = AlternativeAt(data, 1, 1);
  const Page* page = first != nullptr ? PageAt(*first, 1) : nullptr;
  // F: entry 1 of screen 1's first page, as the value buffer holds it.
  const std::string base = page != nullptr ? Value(page->Text().substr(0, page->Text().find('/'))).Str() : "";
  const std::string name = base + "." + std::string(data.description.dataExtension.View());
  const std::string backup = base + ".BAK";
  const std::string temporary = base + ".$$$";

  ui::ShowPrompt(tk, "Saving file : " + name);
  // A read-only data file is not replaced, as creating it anew would fail.
  const auto attributes = files.Attributes(name);
  if (attributes && (attributes.Value() & platform::dosAttribute::kReadOnly) != 0) {
    ui::ReportDiskFull(tk);
    return false;
  }
  DataFileCommit commit(files, name, backup, temporary);
  CardFileWriter writer(commit.CreateTemporary());
  WriteCardLines(data, root.Get(root::RootBlock::metricUnits), writer);
  uint32_t errors = writer.Finish();
  if (errors == 0) {
    if (!commit.PutInPlace()) ++errors;
  } else {
    commit.Abandon();
  }
  if (errors > 0) {
    ui::ReportDiskFull(tk);
    return false;
  }
  data.dataChanged = false;
  return true;
}

}  // namespace data

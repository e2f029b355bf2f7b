// Saving the input data file without ever leaving a partial one in its place.
#include "data/writeDataFile.h"

#include <string>

#include "data/cardLines.h"
#include "data/dataFileCommit.h"
#include "platform/dosFile.h"

namespace data {
namespace {

// The lines gathered into one string, a block at a time.
class CardBytes final : public CardLineSink {
 public:
  CardBytes() : CardLineSink(64 * 1024) {}
  std::string bytes;

  std::string Finish() {
    block += static_cast<char>(0x1A);
    BlockFull();
    return std::move(bytes);
  }

 protected:
  void BlockFull() override {
    bytes += block;
    block.clear();
  }
};

// Lines are gathered into blocks of 256 KiB so that a large file is not
// written a line at a time; every failed write, commit or close counts one
// error, and writing goes on after one.
class CardFileWriter final : public CardLineSink {
 public:
  static constexpr size_t kBlockBytes = 256 * 1024;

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

std::string DataFileBytes(InputData& data, bool metricUnits) {
  CardBytes sink;
  WriteCardLines(data, metricUnits ? 1 : 0, sink);
  return sink.Finish();
}

DataFileName SavedFileName(const InputData& data) {
  const Alternative* first = AlternativeAt(data, 1, 1);
  const Page* page = first != nullptr ? PageAt(*first, 1) : nullptr;
  // Entry 1 of screen 1's first page, as the value buffer holds it.
  const Value base = page != nullptr ? Value(page->Text().substr(0, page->Text().find('/'))) : Value();
  return DataFileName::AsGiven(base.View(), data.description.dataExtension.View());
}

DataFileWritten WriteDataFile(platform::DosFileSystem& files, InputData& data, bool metricUnits,
                              const DataFileName& fileName) {
  const std::string name = fileName.File();
  const std::string backup = fileName.WithExtension("BAK");
  const std::string temporary = fileName.WithExtension("$$$");
  DataFileWritten outcome;
  // A read-only data file is not replaced, as creating it anew would fail.
  const auto attributes = files.Attributes(name);
  if (attributes && (attributes.Value() & platform::dosAttribute::kReadOnly) != 0 &&
      (attributes.Value() & platform::dosAttribute::kDirectory) == 0)
    return outcome;
  DataFileCommit commit(files, name, backup, temporary);
  CardFileWriter writer(commit.CreateTemporary());
  WriteCardLines(data, metricUnits ? 1 : 0, writer);
  outcome.valuesCut = writer.valuesCut;
  uint32_t errors = writer.Finish();
  if (errors == 0) {
    if (!commit.PutInPlace()) ++errors;
  } else {
    commit.Abandon();
  }
  outcome.problem = commit.Problem();
  if (errors > 0) return outcome;
  data.dataChanged = false;
  outcome.written = true;
  return outcome;
}

}  // namespace data

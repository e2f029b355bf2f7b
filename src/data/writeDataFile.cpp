// Saving the input data file without ever leaving a partial one in its place.
#include "data/writeDataFile.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/cardLines.h"
#include "data/dataFileCommit.h"
#include "platform/dosFile.h"

namespace data {
namespace {

// The lines in blocks, each block given to `write` once full, and the last
// one after the end-of-file byte.
class CardBlocks final : public CardLineSink {
 public:
  CardBlocks(size_t blockBytes, std::function<void(std::string_view)> write)
      : CardLineSink(blockBytes), write_(std::move(write)) {}

  void Finish() {
    block += static_cast<char>(0x1A);
    BlockFull();
  }

 protected:
  void BlockFull() override {
    write_(block);
    block.clear();
  }

 private:
  std::function<void(std::string_view)> write_;
};

}  // namespace

std::string DataFileBytes(InputData& data, bool metricUnits) {
  std::string bytes;
  CardBlocks sink(64 * 1024, [&bytes](std::string_view block) { bytes += block; });
  WriteCardLines(data, metricUnits ? 1 : 0, sink);
  sink.Finish();
  return bytes;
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
  auto created = commit.CreateTemporary();
  uint32_t errors = created ? 0 : 1;
  platform::DosFile file = created ? std::move(created).Value() : platform::DosFile();
  // Lines are gathered into blocks of 256 KiB so that a large file is not
  // written a line at a time; every failed write, commit or close counts one
  // error, and writing goes on after one.
  CardBlocks writer(256 * 1024, [&](std::string_view block) {
    if (file.IsOpen() && !file.Write(block)) ++errors;
  });
  WriteCardLines(data, metricUnits ? 1 : 0, writer);
  outcome.valuesCut = writer.valuesCut;
  writer.Finish();
  if (file.IsOpen()) {
    if (!file.Commit()) ++errors;
    if (!file.Close()) ++errors;
  }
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

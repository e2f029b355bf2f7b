// Reading an input data file back into alternatives and pages, without the
// screen: the faults come back as values, each with its line, and so do the
// line each card came from and the place of a line another program asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/inputData.h"
#include "platform/dosError.h"
#include "platform/wholeFile.h"

namespace data {

// Lines are read up to this many characters. The writer puts all values of
// a card on one line, which can be longer than 255 characters; they are
// read whole so that nothing saved is lost.
inline constexpr size_t kCardLineCapacity = 4096;

inline constexpr std::string_view kLowMemoryLoadMessage = "NOT ENOUGH MEMORY TO LOAD FILE";

struct DataFileFault {
  enum class Kind : uint8_t {
    kStrayLine,  // a line that fits no screen of its section: left out
    kLowMemory,  // loading stopped for lack of memory: the data is reset
  };
  Kind kind = Kind::kStrayLine;
  int line = 0;      // the line of the file, from 1 (comments counted); 0 when none
  std::string text;  // what the screen shows for it: the line as read, or the message
  friend bool operator==(const DataFileFault&, const DataFileFault&) = default;
};

// A card whose values start at field firstField of its page.
struct CardSource {
  int firstField = 1;
  int line = 0;
  friend bool operator==(const CardSource&, const CardSource&) = default;
};
// A page by its numbers (from 1) as the read left them; a page filled again
// appears again, later. Screen 1's page comes first, with a card for each
// of its lines, firstField the one field the line holds.
struct PageSource {
  int screen = 0, alternative = 0, page = 0;
  std::vector<CardSource> cards;  // in reading order
  friend bool operator==(const PageSource&, const PageSource&) = default;
};

// Another program's question: which entry produced line `line` (from 1,
// comments counted), the value at `field` (from 1) of that card line.
struct PositionRequest {
  int line = 0;
  int field = 1;
};
struct EntryPosition {
  int screen = 0, alternative = 0, page = 0, field = 0;
  friend bool operator==(const EntryPosition&, const EntryPosition&) = default;
};

struct ReadRequest {
  // Field 1 of screen 1: the data file's name as the user chose it.
  std::string_view fileName;
  std::optional<PositionRequest> position;
  bool recordCards = false;  // fill DataFileRead::pages
};

struct DataFileRead {
  std::vector<DataFileFault> faults;  // in the order of the file; low memory last
  std::vector<PageSource> pages;      // with recordCards: every page in reading order
  bool metricUnits = false;           // field 3 of screen 1 carried "/S"
  std::optional<EntryPosition> position;  // where the requested line is, when it was read
  platform::DosError readError = platform::DosError::kNone;  // reading or closing the file

  bool RanLow() const noexcept {
    return !faults.empty() && faults.back().kind == DataFileFault::Kind::kLowMemory;
  }
  // The first line that fitted nowhere, the one the screen reports.
  const DataFileFault* FirstStrayLine() const noexcept {
    return !faults.empty() && faults.front().kind == DataFileFault::Kind::kStrayLine ? &faults.front() : nullptr;
  }
};

// Replaces all data with the file's. Comment lines ("CC/") are skipped; a
// line that fits nowhere is left out and the rest read; when memory runs
// low, reading stops and the data is reset to one alternative (of defaults
// when the description copies them). Afterwards dataChanged is false and
// the first alternative and section are current.
DataFileRead ReadDataFile(InputData& data, platform::WholeFile file, const ReadRequest& request);
// The same over the bytes of a file.
DataFileRead ReadDataFile(InputData& data, std::string_view bytes, const ReadRequest& request);

}  // namespace data

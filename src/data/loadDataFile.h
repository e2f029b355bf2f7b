// Reading an input data file back into alternatives and pages, and finding
// the place of a line of it for another program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/inputData.h"
#include "platform/dosTextFile.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace data {

// Lines are read up to this many characters. The writer puts all values of
// a card on one line, which can be longer than 255 characters; they are
// read whole so that nothing saved is lost.
inline constexpr size_t kCardLineCapacity = 4096;

// Replaces all data with the file dataFileName + "." + dataExtension (the
// root's name, the description's extension) from the data directory.
// Comment lines ("CC/") are skipped; the first line that fits nowhere is
// shown in the load error report; when memory runs low, loading stops, the
// data is reset and the file name forgotten. With a position request of
// the root, the screen, alternative, page and field of the requested line
// become the hand-back position. Afterwards dataChanged is false and the
// first alternative and section are current.
void LoadDataFile(ui::Toolkit& tk, InputData& data, root::RootBlock& root);

// Where a load's values came from, for a caller that reports on a file
// instead of editing it. Line numbers count from 1, comment lines included.
struct LoadRecord {
  // A card whose values start at field firstField of its page.
  struct Card {
    int firstField = 1;
    int line = 0;
    friend bool operator==(const Card&, const Card&) = default;
  };
  // A page of a screen after the first, by its numbers (from 1) as the load
  // left them; a page filled again appears again, later.
  struct PageSource {
    int screen = 0, alternative = 0, page = 0;
    std::vector<Card> cards;  // in reading order
    friend bool operator==(const PageSource&, const PageSource&) = default;
  };
  struct StrayLine {
    int line = 0;
    std::string text;
    friend bool operator==(const StrayLine&, const StrayLine&) = default;
  };
  std::vector<PageSource> pages;
  std::vector<StrayLine> strayLines;  // every line that fitted nowhere
  bool ranLow = false;                // loading stopped for lack of memory
  platform::DosError readError = platform::DosError::kNone;
};

// The same over a file the caller has opened, `fileName` the name the
// reports give. With a record nothing is shown and nothing waits for a key:
// the record holds what the load error report and the memory message would
// say (low memory still resets the data and forgets the name), and
// readError what went wrong reading or closing the file.
void LoadDataFile(ui::Toolkit& tk, InputData& data, root::RootBlock& root, platform::DosTextFile file,
                  std::string_view fileName, LoadRecord* record);

}  // namespace data

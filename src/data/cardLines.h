// The card lines of the input data file, in the order the calculation
// program reads them: screen 1's values one to a line, then for every
// alternative the pages of every section in use, each section after its
// header line. Shared by the writer and, as its reference, by the reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/inputData.h"

namespace data {

// Where the lines go: appended to one block, each with its CR LF; once the
// block holds blockBytes or more after a line, BlockFull writes it out and
// empties it. A page's lines are built in the block where they stay.
class CardLineSink {
 public:
  explicit CardLineSink(size_t blockBytes) : blockBytes_(blockBytes) { block.reserve(blockBytes + 4096); }
  virtual ~CardLineSink() = default;

  std::string block;
  // Values cut at a line end or 0x1A, which would end their card's line or
  // the file for its reader.
  size_t valuesCut = 0;

  void Line(std::string_view line) {
    block.append(line);
    EndLine();
  }
  // Ends the line appended to the block since the last one.
  void EndLine() {
    block.append("\r\n");
    if (block.size() >= blockBytes_) BlockFull();
  }

 protected:
  virtual void BlockFull() = 0;

 private:
  size_t blockBytes_;
};

// "NAME - 2": the line that starts section `name` of alternative `alternative`.
std::string SectionHeaderLine(std::string_view name, int alternative);

// Every line of the file, without line ends, in order. Screen 1's values
// are unpacked into data.values (with metricUnits nonzero, field 3 gets
// "/S" after it); the other pages are written from their texts.
void WriteCardLines(InputData& data, uint8_t metricUnits, CardLineSink& sink);

// Whether the section writes the screen's pages page by page with the
// others of its group: when the section's first screen has interleavePages
// set, every screen but a last one without it.
bool WrittenPageByPage(const InputData& data, const description::Section& section, int screenNumber);

// Whether a page of the screen writes any line.
bool PageWritesCards(const InputData& data, int screenNumber, const Page& page);

}  // namespace data

// The records of the description file read as they are stored: the header,
// a screen record up to its fields (field records: screenDefinitions.h).
// Shared by the loader (which turns them into the loaded view) and the
// reader of a whole image.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "descriptionImage.h"
#include "descriptionReader.h"

namespace description {

// What the header says about the records after it.
struct RecordLayout {
  bool current = true;
  bool hasMetricValues = false;
  bool hasWarningLimits = false;
  int32_t offsetBase = 0;
};
RecordLayout LayoutOf(const HeaderImage& header);

HeaderImage ReadHeaderRecord(DescriptionReader& reader);
// The screen record without its fields (they follow at the current position).
ScreenImage ReadScreenHead(DescriptionReader& reader, const RecordLayout& layout, uint8_t& fieldCount);

// The help lines of a field that lie elsewhere (current layout), as stored.
std::array<StoredText, 6> ReadStoredHelp(DescriptionReader& reader, int32_t helpOffset);
// The choice descriptions at a field's choices offset: after the byte there,
// for each choice, the code as well in the early layout, then the description.
std::vector<StoredText> ReadStoredChoiceDescriptions(DescriptionReader& reader, bool currentLayout,
                                                     int32_t choicesOffset, int choiceCount);

// Offset arithmetic of the file: 32 bits that wrap, as stored.
inline int32_t AddOffsets(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Early layout: a sixth help line that begins with "_" as stored names the
// field whose help this one shares, by the number after it (fraction
// dropped). The line is read without unpacking, so a "_" packed with the
// blank after it is plain text. Nothing when the line is not a reference.
std::optional<double> HelpReferenceNumber(const StoredText& sixthLine);
// The earlier field of the screen whose help field `fieldNumber` shares, or
// 0: no reference, or one that names no earlier field (the field keeps its own).
int SharedHelpField(const StoredText& sixthLine, int fieldNumber);

// Early layout: another screen record follows while more than 128 bytes
// remain after the current position.
bool EarlyScreenFollows(DescriptionReader& reader);
// "in screen 7 of 12", or "in screen 7" when the count is not known.
std::string InScreenWords(int screenNumber, int screenCount);

}  // namespace description

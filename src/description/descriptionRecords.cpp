#include "descriptionRecords.h"

#include <cmath>

#include "packedBlanks.h"
#include "text/numberText.h"

namespace description {

bool IsCurrentLayout(const HeaderImage& header) {
  return text::TextToNumber(ExpandedText(header.firstText.View()).View()).ToDouble() >= kCurrentLayoutNumber;
}

RecordLayout LayoutOf(const HeaderImage& header) {
  RecordLayout layout;
  layout.current = IsCurrentLayout(header);
  layout.hasMetricValues = header.hasMetricValues != 0;
  layout.hasWarningLimits = header.hasWarningLimits != 0;
  layout.offsetBase = layout.current ? header.offsetBase : 0;
  return layout;
}

HeaderImage ReadHeaderRecord(DescriptionReader& reader) {
  HeaderImage h;
  h.firstText = reader.ReadStoredText();
  // Has to be settled before the next read: a screen count follows in the current layout, the
  // version text in the early one, and a wrong choice would shift every later member.
  const bool current = IsCurrentLayout(h);
  if (current) {
    h.screenCountWord = reader.ReadInteger();
    h.offsetBase = reader.ReadLong();
    h.title = reader.ReadStoredText();
  }
  h.versionText = reader.ReadStoredText();
  h.freeFormatKind = reader.ReadByte();
  h.hasMetricValues = reader.ReadByte();
  h.hasWarningLimits = reader.ReadByte();
  h.firstFieldLetterM = reader.ReadByte();
  h.writeEmptyCards = reader.ReadByte();
  h.dataExtension = reader.ReadStoredText();
  h.runProgram = reader.ReadStoredText();
  h.pauseAfterRun = reader.ReadByte();
  for (auto& line : h.descriptionLines) line = reader.ReadStoredText();
  if (current) {
    for (auto& name : h.unitsNames) name = reader.ReadStoredText();
    h.copyDefaultData = reader.ReadByte();
  }
  return h;
}

ScreenImage ReadScreenHead(DescriptionReader& reader, const RecordLayout& layout, uint8_t& fieldCount) {
  ScreenImage s;
  s.maxPages = reader.ReadInteger();
  s.maxAlternatives = reader.ReadInteger();
  fieldCount = reader.ReadByte();
  // Each text assigned in place: a 256-byte text made aside, cleared and
  // copied over stalls on reading back what was just stored, at every screen.
  s.sectionName.Assign(reader.ReadStoredView());
  s.interleavePages = reader.ReadByte();
  for (auto& card : s.cards) {
    card.id.Assign(reader.ReadStoredView());
    card.fieldCount = reader.ReadByte();
  }
  s.alternativeLabel.Assign(reader.ReadStoredView());
  s.pageLabel.Assign(reader.ReadStoredView());
  for (auto& slot : s.texts) {
    slot.text.Assign(reader.ReadStoredView());
    slot.column = reader.ReadByte();
    slot.row = reader.ReadByte();
  }
  const uint8_t ruleCount = reader.ReadByte();
  s.rules.resize(ruleCount);
  for (auto& rule : s.rules) reader.ReadRaw(rule);
  if (layout.current) s.shortInputCount = reader.ReadInteger();
  return s;
}

std::array<StoredText, 6> ReadStoredHelp(DescriptionReader& reader, int32_t helpOffset) {
  std::array<StoredText, 6> lines;
  // Only the first line is sought; the other five follow it directly. An offset of 0 or less does
  // not move the reader, which then reads on from where it stands.
  lines[0] = reader.ReadStoredText(helpOffset);
  for (size_t i = 1; i < lines.size(); ++i) lines[i] = reader.ReadStoredText();
  return lines;
}

std::vector<StoredText> ReadStoredChoiceDescriptions(DescriptionReader& reader, bool currentLayout,
                                                     int32_t choicesOffset, int choiceCount) {
  std::vector<StoredText> descriptions;
  reader.ReadByte(choicesOffset);  // only positions the reader
  for (int i = 0; i < choiceCount; ++i) {
    // Early choices alternate code and description, so the code must be read to get past it; in
    // the current layout the descriptions stand one after another.
    if (!currentLayout) reader.ReadStoredText();  // the code
    descriptions.push_back(reader.ReadStoredText());
  }
  return descriptions;
}

std::optional<double> HelpReferenceNumber(const StoredText& sixthLine) {
  if (sixthLine.Empty() || sixthLine.At(0) != '_') return std::nullopt;
  return std::trunc(text::TextToNumber(sixthLine.View().substr(1)).ToDouble());
}

int SharedHelpField(const StoredText& sixthLine, int fieldNumber) {
  const auto n = HelpReferenceNumber(sixthLine);
  // Only an earlier field can be referred to: for field 5, "_3" gives 3, while "_5" and "_0" give
  // 0, meaning no shared help. The range is tested on the double, before the cast, so a huge
  // number never reaches the int.
  return n && *n >= 1 && *n < fieldNumber ? static_cast<int>(*n) : 0;
}

bool EarlyScreenFollows(DescriptionReader& reader) {
  // Held in 64 bits so that adding 128 cannot overflow. More than 128 bytes must follow: at
  // position 1000 a size of 1128 ends the screens, 1129 allows another.
  const int64_t position = reader.CurrentPosition();
  const int64_t size = reader.FileSize();
  return position < size && position + 128 < size;
}

std::string InScreenWords(int screenNumber, int screenCount) {
  std::string words = "in screen " + std::to_string(screenNumber);
  // A count of 0 stands for unknown, as in the early layout, and leaves plain "in screen 3".
  if (screenCount > 0) words += " of " + std::to_string(screenCount);
  return words;
}

}  // namespace description

#include "descriptionHeader.h"

#include "descriptionRecords.h"
#include "packedBlanks.h"
#include "text/numberText.h"
#include "text/textRoutines.h"

namespace description {
bool ProgramDescription::IsCurrentLayout() const noexcept {
  return layoutNumber.ToDouble() >= kCurrentLayoutNumber;
}

DescriptionError ReadFailureError(const DescriptionReader& reader, const std::string& where) {
  const auto& failure = reader.Failure();
  // A missing failure would also get the "damaged" wording below, so callers test Failure() first.
  if (failure && failure->kind == ReadFailure::Kind::kFileError) {
    return {reader.Name() + " cannot be read (DOS error " + std::to_string(static_cast<int>(failure->error)) + ")"};
  }
  return {reader.Name() + " is damaged: it ends " + where};
}

ProgramDescription HeaderFromImage(const HeaderImage& h) {
  ProgramDescription d;
  const text::Text first = ExpandedText(h.firstText.View());
  d.layoutNumber = text::TextToNumber(first.View());
  const bool current = d.IsCurrentLayout();
  d.title.Assign(current ? ExpandedText(h.title.View()).View() : first.View());
  if (current) {
    d.screenCount = static_cast<uint8_t>(h.screenCountWord & 0xFF);
    d.offsetBase = h.offsetBase;
  }
  d.versionText = ExpandedAs<kTitleCapacity>(h.versionText.View());
  d.freeFormatKind = h.freeFormatKind;
  d.hasMetricValues = h.hasMetricValues;
  d.hasWarningLimits = h.hasWarningLimits;
  d.firstFieldLetterM = h.firstFieldLetterM;
  d.writeEmptyCards = h.writeEmptyCards;
  d.dataExtension.Assign(text::UpperCase(ExpandedText(h.dataExtension.View()).View()).View());
  d.runProgram = ExpandedAs<kRunProgramCapacity>(h.runProgram.View());
  d.pauseAfterRun = h.pauseAfterRun;
  for (size_t i = 0; i < d.descriptionLines.size(); ++i) {
    d.descriptionLines[i] = ExpandedAs<kLineCapacity>(h.descriptionLines[i].View());
  }
  if (current) {
    for (size_t i = 0; i < d.unitsNames.size(); ++i) {
      d.unitsNames[i] = ExpandedAs<kLabelCapacity>(h.unitsNames[i].View());
    }
    d.copyDefaultData = h.copyDefaultData;
  }
  return d;
}

DescriptionResult<ProgramDescription> ReadDescriptionHeader(DescriptionReader& reader) {
  const HeaderImage header = ReadHeaderRecord(reader);
  // One check after the whole record is enough, because the reader keeps its first failure.
  if (reader.Failure()) return ReadFailureError(reader, "in its header");
  return HeaderFromImage(header);
}

}  // namespace description

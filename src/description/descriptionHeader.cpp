#include "descriptionHeader.h"

#include "ui/numberText.h"
#include "descriptionRecords.h"
#include "packedBlanks.h"
#include "ui/textRoutines.h"

namespace description {
namespace {

template <size_t N>
ui::CountedString<N> Expanded(const StoredText& stored) {
  return ui::CountedString<N>(ExpandedText(stored.View()).View());
}

}  // namespace

bool ProgramDescription::IsCurrentLayout() const noexcept {
  return layoutNumber.ToDouble() >= kCurrentLayoutNumber;
}

DescriptionError ReadFailureError(const DescriptionReader& reader, const std::string& where) {
  const auto& failure = reader.Failure();
  if (failure && failure->kind == ReadFailure::Kind::kFileError) {
    return {reader.Name() + " cannot be read (DOS error " + std::to_string(static_cast<int>(failure->error)) + ")"};
  }
  return {reader.Name() + " is damaged: it ends " + where};
}

ProgramDescription HeaderFromImage(const HeaderImage& h) {
  ProgramDescription d;
  const ui::Text first = ExpandedText(h.firstText.View());
  d.layoutNumber = ui::TextToNumber(first.View());
  const bool current = d.IsCurrentLayout();
  d.title.Assign(current ? ExpandedText(h.title.View()).View() : first.View());
  if (current) {
    d.screenCount = static_cast<uint8_t>(h.screenCountWord & 0xFF);
    d.offsetBase = h.offsetBase;
  }
  d.versionText = Expanded<kTitleCapacity>(h.versionText);
  d.freeFormatKind = h.freeFormatKind;
  d.hasMetricValues = h.hasMetricValues;
  d.hasWarningLimits = h.hasWarningLimits;
  d.firstFieldLetterM = h.firstFieldLetterM;
  d.writeEmptyCards = h.writeEmptyCards;
  d.dataExtension.Assign(ui::UpperCase(ExpandedText(h.dataExtension.View()).View()).View());
  d.runProgram = Expanded<kRunProgramCapacity>(h.runProgram);
  d.pauseAfterRun = h.pauseAfterRun;
  for (size_t i = 0; i < d.descriptionLines.size(); ++i) {
    d.descriptionLines[i] = Expanded<kLineCapacity>(h.descriptionLines[i]);
  }
  if (current) {
    for (size_t i = 0; i < d.unitsNames.size(); ++i) d.unitsNames[i] = Expanded<kLabelCapacity>(h.unitsNames[i]);
    d.copyDefaultData = h.copyDefaultData;
  }
  return d;
}

DescriptionResult<ProgramDescription> ReadDescriptionHeader(DescriptionReader& reader) {
  const HeaderImage header = ReadHeaderRecord(reader);
  if (reader.Failure()) return ReadFailureError(reader, "in its header");
  return HeaderFromImage(header);
}

}  // namespace description

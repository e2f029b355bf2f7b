// The screens of a description: reading the screen records into the loaded
// view (labels normalised, sections built, shared help references resolved),
// the whole load, and the texts read on demand: a field's help lines and the
// descriptions of its choices.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "descriptionError.h"
#include "descriptionReader.h"
#include "programDescription.h"
#include "platform/heapBudget.h"

namespace description {

// All screens after the header: screenCount of them (current layout), or
// while more than 128 bytes follow (early layout, which then sets
// screenCount); then the last section ends at the last screen. A
// description whose card lines would read as section headers is refused
// (cardSectionClash.h).
DescriptionStatus ReadScreens(DescriptionReader& reader, ProgramDescription& description,
                              platform::HeapBudget& heap);
// The whole load of an opened description from offset 0: header, screens.
// The file stays open for the reads on demand.
DescriptionResult<ProgramDescription> LoadDescription(DescriptionReader& reader, platform::HeapBudget& heap);

// A field record's texts as stored: views into the reader's bytes, valid
// while it is open. Kept from record to record, so its lists keep their room.
struct StoredFieldTexts {
  std::string_view name, unitsName, unitsNameMetric, defaultValue, prompt;
  int32_t defaultAt = 0;  // where the default value is stored
  std::vector<std::string_view> choiceCodes;
  std::vector<std::string_view> choiceDescriptions;  // early layout: after each code
  std::array<std::string_view, 6> help;              // early layout: after the prompt
};
// One field record from the current position: its numbers and the offsets
// of its help and choice descriptions into `field` (its texts and choices
// left as they are), its texts into `texts`.
void ReadFieldRecord(DescriptionReader& reader, const RecordLayout& layout, FieldDef& field,
                     StoredFieldTexts& texts);

using HelpLines = std::array<LineText, 6>;
// The six help lines: the first at the field's helpOffset, the rest after it.
DescriptionResult<HelpLines> ReadFieldHelp(DescriptionReader& reader, const FieldDef& field);
// One description per choice, in the order of the choices.
DescriptionResult<std::vector<text::Text>> ReadChoiceDescriptions(DescriptionReader& reader,
                                                                const ProgramDescription& description,
                                                                const FieldDef& field);

// "Alt" becomes "alt" and three blanks: small letters, six characters.
LabelText NormaliseLabel(std::string_view label, std::string_view whenEmpty);

}  // namespace description

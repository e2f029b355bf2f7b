#include "descriptionImageReader.h"

#include "description/descriptionHeader.h"
#include "description/descriptionRecords.h"
#include "description/screenDefinitions.h"

namespace inpc {

using namespace description;

namespace {

// Where a field's help and choice descriptions lie (current layout).
struct FieldPlaces {
  int32_t choicesOffset = 0;
  int32_t helpOffset = 0;
};

FieldImage ReadFieldImage(DescriptionReader& reader, const RecordLayout& layout, FieldPlaces& places) {
  FieldDef d;
  StoredFieldTexts t;
  ReadFieldRecord(reader, layout, d, t);
  places = {d.choicesOffset, d.helpOffset};
  FieldImage f;
  f.name = t.name;
  f.widthAndRequired = d.widthAndRequired;
  f.highLimit = d.highLimit;
  f.lowLimit = d.lowLimit;
  f.highLimitMetric = d.highLimitMetric;
  f.lowLimitMetric = d.lowLimitMetric;
  f.warningHigh = d.warningHigh;
  f.warningLow = d.warningLow;
  f.warningHighMetric = d.warningHighMetric;
  f.warningLowMetric = d.warningLowMetric;
  f.unitsName = t.unitsName;
  f.unitsNameMetric = t.unitsNameMetric;
  f.defaultValue = t.defaultValue;
  for (size_t i = 0; i < t.choiceCodes.size(); ++i) {
    f.choices.push_back({t.choiceCodes[i], layout.current ? StoredText() : StoredText(t.choiceDescriptions[i])});
  }
  f.column = d.column;
  f.row = d.row;
  f.prompt = t.prompt;
  if (!layout.current) std::copy(t.help.begin(), t.help.end(), f.help.begin());
  return f;
}

}  // namespace

DescriptionResult<DescriptionImage> ReadDescriptionImage(DescriptionReader& reader) {
  reader.Seek(0);
  DescriptionImage image;
  image.header = ReadHeaderRecord(reader);
  if (reader.Failure()) return ReadFailureError(reader, "in its header");
  const RecordLayout layout = LayoutOf(image.header);
  const int count = layout.current ? (image.header.screenCountWord & 0xFF) : 0;

  std::vector<std::vector<FieldPlaces>> places;
  for (int n = 1; layout.current ? n <= count : EarlyScreenFollows(reader); ++n) {
    if (n > 255) return DescriptionError{reader.Name() + " is damaged: it holds more than 255 screens"};
    uint8_t fieldCount = 0;
    ScreenImage screen = ReadScreenHead(reader, layout, fieldCount);
    std::vector<FieldPlaces> screenPlaces(fieldCount);
    for (auto& fieldPlaces : screenPlaces) {
      if (reader.Failure()) break;
      screen.fields.push_back(ReadFieldImage(reader, layout, fieldPlaces));
    }
    if (reader.Failure()) return ReadFailureError(reader, InScreenWords(n, count));
    image.screens.push_back(std::move(screen));
    places.push_back(std::move(screenPlaces));
  }
  if (image.screens.empty()) return DescriptionError{reader.Name() + " is damaged: it has no screens"};

  if (!layout.current) {
    const int32_t size = reader.FileSize();
    while (reader.CurrentPosition() < size) image.trailer.push_back(reader.ReadByte());
    return image;
  }
  for (size_t s = 0; s < image.screens.size(); ++s) {
    for (size_t f = 0; f < image.screens[s].fields.size(); ++f) {
      FieldImage& field = image.screens[s].fields[f];
      const FieldPlaces& at = places[s][f];
      if (!field.choices.empty()) {
        const auto descriptions =
            ReadStoredChoiceDescriptions(reader, true, at.choicesOffset, static_cast<int>(field.choices.size()));
        for (size_t c = 0; c < descriptions.size(); ++c) field.choices[c].description = descriptions[c];
      }
      field.help = ReadStoredHelp(reader, at.helpOffset);
      if (reader.Failure()) {
        return ReadFailureError(reader, "before the help or choices of field " + std::to_string(f + 1) +
                                            " of screen " + std::to_string(s + 1));
      }
    }
  }
  return image;
}

}  // namespace inpc

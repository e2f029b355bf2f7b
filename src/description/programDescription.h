// The loaded description: header, screens and fields as every other part of
// the input system reads them, from loading to the hand-back. Texts are
// expanded and normalised here; a screen's fields are read from the file's
// bytes, kept as read, when they are first needed; help lines and choice
// descriptions are read on demand at the offsets recorded (screenDefinitions.h).
// Lists are vectors in file order: the n-th element is element n - 1.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "descriptionImage.h"
#include "descriptionRecords.h"
#include "freeFormatKind.h"
#include "platform/heapBudget.h"
#include "text/countedString.h"
#include "text/real6.h"

namespace description {

// A field's name, default or prompt: at most kLongTextCapacity characters,
// cut there when the field is read.
using LongText = std::string;
using LineText = text::CountedString<kLineCapacity>;
using LabelText = text::CountedString<kLabelCapacity>;

struct ScreenText {
  LineText text;
  uint8_t column = 0;  // 0: centred on the row
  uint8_t row = 0;
  friend bool operator==(const ScreenText&, const ScreenText&) = default;
};

// The column a centred text starts at.
int CentredColumn(const ScreenText& text);

struct InputRule {
  RuleBytes ruleBytes{};
  friend bool operator==(const InputRule&, const InputRule&) = default;
};

struct FieldChoice {
  text::CountedString<kChoiceCodeCapacity> code;
  friend bool operator==(const FieldChoice&, const FieldChoice&) = default;
};

struct FieldDef {
  LongText prompt;
  LongText name;
  LongText defaultValue;
  uint8_t widthAndRequired = 0;
  text::Real6 highLimit, lowLimit;
  text::Real6 highLimitMetric, lowLimitMetric;      // 0 when the description has none
  text::Real6 warningHigh, warningLow;              // 0 when the description has none
  text::Real6 warningHighMetric, warningLowMetric;  // 0 when the description has none
  LabelText unitsName, unitsNameMetric;
  uint8_t choiceCount = 0;
  int32_t choicesOffset = 0;  // where ReadChoiceDescriptions starts (one byte before them)
  std::vector<FieldChoice> choices;
  uint8_t column = 0;
  uint8_t row = 0;
  int32_t helpOffset = 0;  // the first help line

  int Width() const noexcept { return widthAndRequired & 0x7F; }
  bool Required() const noexcept { return (widthAndRequired & 0x80) != 0; }
  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

// Where a screen's field records lie in the description file's bytes as
// read: checked whole when the description was loaded.
struct FieldRecords {
  std::shared_ptr<const uint8_t[]> bytes;
  size_t byteCount = 0;
  RecordLayout layout;
  int32_t firstField = 0;
  uint8_t count = 0;
  std::vector<int32_t> defaultAt;  // each field's default value as stored
};

// A screen's fields, used as a vector of them; made from the records when
// first used. A description read from two threads has its fields read first
// (ReadAllFields).
class ScreenFields {
 public:
  ScreenFields() = default;
  ScreenFields(std::vector<FieldDef> fields) : fields_(std::move(fields)) {}  // NOLINT: as a vector is assigned
  ScreenFields(std::initializer_list<FieldDef> fields) : fields_(fields) {}
  explicit ScreenFields(FieldRecords records) : records_(std::move(records)) {}

  const std::vector<FieldDef>& All() const;
  std::vector<FieldDef>& All() { return const_cast<std::vector<FieldDef>&>(std::as_const(*this).All()); }

  size_t size() const noexcept { return records_ ? records_->count : fields_.size(); }
  const FieldDef& operator[](size_t i) const { return All()[i]; }
  FieldDef& operator[](size_t i) { return All()[i]; }
  auto begin() const { return All().begin(); }
  auto end() const { return All().end(); }
  void push_back(FieldDef field) { All().push_back(std::move(field)); }
  void resize(size_t n) { All().resize(n); }

  // Field i's (from 0) default value, without making the fields from their
  // records for it.
  std::string DefaultValue(size_t i) const;

  friend bool operator==(const ScreenFields& a, const ScreenFields& b) { return a.All() == b.All(); }

 private:
  mutable std::vector<FieldDef> fields_;
  mutable std::optional<FieldRecords> records_;  // until the fields are made
};

// The screen's data (alternatives and pages) is kept by the screen data
// beside these records, by screen number.
struct ScreenDef {
  std::vector<ScreenText> texts;
  int16_t maxPages = 0;
  int16_t maxAlternatives = 0;
  uint8_t fieldCount = 0;
  ScreenFields fields;
  uint8_t screenNumber = 0;
  LabelText sectionName;
  uint8_t interleavePages = 0;
  std::array<text::CountedString<kCardIdCapacity>, 10> cardIds;
  std::array<uint8_t, 10> cardFieldCounts{};
  LabelText alternativeLabel;  // small letters, always 6 characters
  LabelText pageLabel;         // small letters, always 6 characters
  std::vector<InputRule> rules;
  uint8_t ruleCount = 0;
  int16_t shortInputCount = kAllFieldsShort;
  friend bool operator==(const ScreenDef&, const ScreenDef&) = default;
};

struct Section {
  uint8_t firstScreen = 1;
  uint8_t lastScreen = 1;
  friend bool operator==(const Section&, const Section&) = default;
};

struct ProgramDescription {
  text::CountedString<kTitleCapacity> title;
  text::Real6 layoutNumber;
  uint8_t screenCount = 0;
  int32_t offsetBase = 0;
  text::CountedString<kTitleCapacity> versionText;
  uint8_t freeFormatKind = 0;
  uint8_t hasMetricValues = 0;
  uint8_t hasWarningLimits = 0;
  uint8_t firstFieldLetterM = 0;
  uint8_t writeEmptyCards = 0;
  text::CountedString<kExtensionCapacity> dataExtension;  // capitals
  text::CountedString<kRunProgramCapacity> runProgram;
  uint8_t pauseAfterRun = 0;
  std::array<LineText, 6> descriptionLines;
  std::array<LabelText, 2> unitsNames{LabelText("English"), LabelText("SI Metric")};
  uint8_t copyDefaultData = 1;

  std::vector<ScreenDef> screens;  // the ring: after the last comes the first
  std::array<Section, kMaxSections> sections{};
  uint8_t sectionCount = 1;
  int16_t maxAlternativeLimit = 1;

  // The heap that the loaded records take, as they would on the program's
  // heap: released when the description goes.
  std::vector<platform::HeapBlock> heapBlocks;

  bool IsCurrentLayout() const noexcept;
  bool HasFreeFormatFile() const noexcept { return AsksForFreeFormatFile(freeFormatKind); }
};

// The n-th screen (from 1) and the n-th field (from 1) of a screen; nothing
// outside the range.
const ScreenDef* ScreenAt(const ProgramDescription& description, int n);
ScreenDef* ScreenAt(ProgramDescription& description, int n);
const FieldDef* FieldAt(const ScreenDef& screen, int n);
// The screen after this one in the ring.
const ScreenDef& NextScreen(const ProgramDescription& description, const ScreenDef& screen);
// Every screen's fields made, for a description that threads share.
void ReadAllFields(const ProgramDescription& description);

}  // namespace description

// The loaded description: header, screens and fields as every other part of
// the input system reads them, from loading to the hand-back. Texts are
// expanded and normalised here; help lines and choice descriptions stay in
// the file and are read on demand at the offsets recorded (screenDefinitions.h).
// Lists are vectors in file order: the n-th element is element n - 1.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "descriptionImage.h"
#include "freeFormatKind.h"
#include "platform/heapBudget.h"
#include "text/countedString.h"
#include "text/real6.h"

namespace description {

// A field's name, default or prompt, kept from loading to the hand-back: only
// as long as it is (at most kLongTextCapacity, cut there). Up to 15 bytes lie
// within the object itself, a longer text in a block of its own; the whole
// is 16 bytes, as a large description holds three of them for each of tens of
// thousands of fields.
class FieldText {
 public:
  FieldText() = default;
  FieldText(std::string_view text) { Assign(text); }  // NOLINT: implicit, as the counted strings are
  FieldText(const char* text) : FieldText(std::string_view(text)) {}  // NOLINT
  FieldText(const std::string& text) : FieldText(std::string_view(text)) {}  // NOLINT
  FieldText(const FieldText& other) { Assign(other.View()); }
  FieldText(FieldText&& other) noexcept : length_(std::exchange(other.length_, 0)) {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
  }
  FieldText& operator=(const FieldText& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  FieldText& operator=(FieldText&& other) noexcept {
    if (this != &other) {
      Free();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      length_ = std::exchange(other.length_, 0);
    }
    return *this;
  }
  ~FieldText() { Free(); }

  // `text` may lie in this one's own bytes.
  void Assign(std::string_view text) {
    text = text.substr(0, kLongTextCapacity);
    char* const old = OnHeap() ? HeapChars() : nullptr;
    if (text.size() > kWithin) {
      char* const chars = new char[text.size()];
      std::memcpy(chars, text.data(), text.size());
      std::memcpy(bytes_, &chars, sizeof chars);
    } else if (!text.empty()) {
      std::memmove(bytes_, text.data(), text.size());
    }
    length_ = static_cast<uint8_t>(text.size());
    delete[] old;
  }
  size_t Length() const noexcept { return length_; }
  bool Empty() const noexcept { return length_ == 0; }
  std::string_view View() const noexcept { return {OnHeap() ? HeapChars() : bytes_, length_}; }
  operator std::string_view() const noexcept { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }
  // 0-based; positions at or past the length read as 0.
  uint8_t At(size_t i) const noexcept { return i < length_ ? static_cast<uint8_t>(View()[i]) : 0; }

  bool operator==(const FieldText& other) const noexcept { return View() == other.View(); }
  bool operator==(std::string_view other) const noexcept { return View() == other; }
  bool operator==(const char* other) const noexcept { return View() == other; }

 private:
  static constexpr size_t kWithin = 15;
  static_assert(kLongTextCapacity <= 255, "the length is one byte");

  bool OnHeap() const noexcept { return length_ > kWithin; }
  char* HeapChars() const noexcept {
    char* chars;
    std::memcpy(&chars, bytes_, sizeof chars);
    return chars;
  }
  void Free() noexcept {
    if (OnHeap()) delete[] HeapChars();
    length_ = 0;
  }

  // The text itself, or (longer than kWithin) the address of its block.
  char bytes_[kWithin] = {};
  uint8_t length_ = 0;
};

using LongText = FieldText;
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

// The screen's data (alternatives and pages) is kept by the screen data
// beside these records, by screen number.
struct ScreenDef {
  std::vector<ScreenText> texts;
  int16_t maxPages = 0;
  int16_t maxAlternatives = 0;
  uint8_t fieldCount = 0;
  std::vector<FieldDef> fields;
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

}  // namespace description

// A description file as it is stored, member for member: what the writer
// turns into bytes and what ReadDescriptionImage gives back. Texts are kept
// as stored (packed blanks not expanded) so that nothing the file says is
// lost; the loaded view (programDescription.h) expands and normalises them.
// Members that the file's layout or flags leave out stay at their defaults.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "text/countedString.h"
#include "text/real6.h"

namespace description {

using StoredText = text::Text;  // as in the file: packed blanks not expanded
using RuleBytes = std::array<uint8_t, 20>;

// Capacities of the texts, in characters after expansion.
inline constexpr size_t kTitleCapacity = 64;
inline constexpr size_t kExtensionCapacity = 5;
inline constexpr size_t kRunProgramCapacity = 40;
inline constexpr size_t kLineCapacity = 80;
inline constexpr size_t kLabelCapacity = 20;
inline constexpr size_t kCardIdCapacity = 5;
inline constexpr size_t kLongTextCapacity = 254;
inline constexpr size_t kChoiceCodeCapacity = 10;
inline constexpr int kCurrentLayoutNumber = 1988;
inline constexpr int kMaxFieldsPerScreen = 125;
inline constexpr int kMaxSections = 6;
inline constexpr int16_t kAllFieldsShort = 32767;

struct HeaderImage {
  StoredText firstText;          // the layout number ("1988") or, early layout, the title
  int16_t screenCountWord = 0;   // current layout; its low byte is the number of screens
  int32_t offsetBase = 0;        // current layout
  StoredText title;              // current layout
  StoredText versionText;
  uint8_t freeFormatKind = 0;
  uint8_t hasMetricValues = 0;
  uint8_t hasWarningLimits = 0;
  uint8_t firstFieldLetterM = 0;
  uint8_t writeEmptyCards = 0;
  StoredText dataExtension;
  StoredText runProgram;
  uint8_t pauseAfterRun = 0;
  std::array<StoredText, 6> descriptionLines;
  std::array<StoredText, 2> unitsNames;  // current layout
  uint8_t copyDefaultData = 0;           // current layout
  friend bool operator==(const HeaderImage&, const HeaderImage&) = default;
};

struct ChoiceImage {
  StoredText code;
  StoredText description;  // inline (early layout) or at the field's choices offset
  friend bool operator==(const ChoiceImage&, const ChoiceImage&) = default;
};

struct FieldImage {
  StoredText name;
  uint8_t widthAndRequired = 0;
  text::Real6 highLimit, lowLimit;
  text::Real6 highLimitMetric, lowLimitMetric;      // with hasMetricValues
  text::Real6 warningHigh, warningLow;              // with hasWarningLimits
  text::Real6 warningHighMetric, warningLowMetric;  // with both
  StoredText unitsName, unitsNameMetric;          // current layout
  StoredText defaultValue;
  std::vector<ChoiceImage> choices;
  uint8_t column = 0;
  uint8_t row = 0;
  StoredText prompt;
  // Inline (early layout, where the sixth may be "_" and a field number) or
  // at the field's help offset.
  std::array<StoredText, 6> help;
  friend bool operator==(const FieldImage&, const FieldImage&) = default;
};

struct CardSlot {
  StoredText id;
  uint8_t fieldCount = 0;
  friend bool operator==(const CardSlot&, const CardSlot&) = default;
};

struct TextSlot {
  StoredText text;  // empty: the slot is unused
  uint8_t column = 0;
  uint8_t row = 0;
  friend bool operator==(const TextSlot&, const TextSlot&) = default;
};

struct ScreenImage {
  int16_t maxPages = 0;
  int16_t maxAlternatives = 0;
  StoredText sectionName;
  uint8_t interleavePages = 0;
  std::array<CardSlot, 10> cards;
  StoredText alternativeLabel;
  StoredText pageLabel;
  std::array<TextSlot, 10> texts;
  std::vector<RuleBytes> rules;
  int16_t shortInputCount = 0;  // current layout
  std::vector<FieldImage> fields;
  friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

struct DescriptionImage {
  HeaderImage header;
  std::vector<ScreenImage> screens;
  // Early layout: the bytes after the last screen. Screens are read while
  // more than 128 bytes follow the current position, so a last screen of
  // 128 bytes or less needs some, and there can be at most 128.
  std::vector<uint8_t> trailer;
  friend bool operator==(const DescriptionImage&, const DescriptionImage&) = default;
};

// The first text as a number is 1988 or more.
bool IsCurrentLayout(const HeaderImage& header);

}  // namespace description

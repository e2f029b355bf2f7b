#include "screenDefinitions.h"

#include "cardSectionClash.h"
#include "cardText.h"
#include "descriptionHeader.h"
#include "descriptionRecords.h"
#include "packedBlanks.h"
#include "text/textRoutines.h"

namespace description {
namespace {

// What the records take on the program's heap (links, fields and texts as
// the program lays them out); heap copies of texts take length + 1.
constexpr size_t kScreenDefBytes = 167;
constexpr size_t kScreenTextBytes = 10;
constexpr size_t kInputRuleBytes = 24;
constexpr size_t kFieldDefBytes = 122;
constexpr size_t kFieldChoiceBytes = 15;

// Packed blanks expanded into one scratch line that each text overwrites; a
// text without any (most of them) is given as it stands in the file.
class Expander {
 public:
  std::string_view operator()(std::string_view stored) {
    // The last character is never unpacked: a text of one stands as stored.
    if (stored.size() < 2 || !HasPackedBlanks(stored)) return stored;
    return {chars_.data(), ExpandPackedBlanksInto(stored, chars_.data())};
  }

 private:
  std::array<char, kExpandedCapacity> chars_;
};

// The heap a field takes: the record, each text's copy (expanded length + 1)
// and each choice.
size_t FieldHeapBytes(const StoredFieldTexts& t, Expander& expand) {
  return kFieldDefBytes + expand(t.name).size() + expand(t.defaultValue).size() + expand(t.prompt).size() + 3 +
         kFieldChoiceBytes * t.choiceCodes.size();
}

// What a field offers as a value goes into a card as it is: a default or a
// choice code (as much as the field keeps) holding what would break its
// card, in words; empty when there is none.
std::string CardBreakingValue(const StoredFieldTexts& t, Expander& expand) {
  const auto holds = [](char c) { return " holds " + CardBreakingName(c) + ", which no value may hold"; };
  std::string_view text = expand(t.defaultValue).substr(0, kLongTextCapacity);
  if (const auto at = CardBreakingAt(text)) return "its default" + holds(text[*at]);
  for (size_t i = 0; i < t.choiceCodes.size(); ++i) {
    text = expand(t.choiceCodes[i]).substr(0, kChoiceCodeCapacity);
    if (const auto at = CardBreakingAt(text)) return "choice " + std::to_string(i + 1) + holds(text[*at]);
  }
  return {};
}

// The fields from their records, which the load has checked.
std::vector<FieldDef> MakeFields(const FieldRecords& records) {
  DescriptionReader reader;
  reader.Open(records.bytes, records.byteCount, {});
  reader.Seek(records.firstField);
  std::vector<FieldDef> fields(records.count);
  std::array<int32_t, kMaxFieldsPerScreen + 1> helpOffsets{};
  StoredFieldTexts t;
  Expander expand;
  for (int i = 1; i <= records.count; ++i) {
    FieldDef& d = fields[static_cast<size_t>(i - 1)];
    ReadFieldRecord(reader, records.layout, d, t);
    d.name.assign(expand(t.name).substr(0, kLongTextCapacity));
    d.unitsName.Assign(expand(t.unitsName));
    d.unitsNameMetric.Assign(expand(t.unitsNameMetric));
    d.defaultValue.assign(expand(t.defaultValue).substr(0, kLongTextCapacity));
    for (const std::string_view code : t.choiceCodes) d.choices.push_back(FieldChoice{expand(code)});
    d.prompt.assign(expand(t.prompt).substr(0, kLongTextCapacity));
    if (!records.layout.current) {
      if (const int shared = SharedHelpField(StoredText(t.help[5]), i); shared != 0) {
        d.helpOffset = helpOffsets[static_cast<size_t>(shared)];
      }
    }
    helpOffsets[static_cast<size_t>(i)] = d.helpOffset;
  }
  return fields;
}

ScreenDef MakeScreenHead(const ScreenImage& s, uint8_t fieldCount, int screenNumber, size_t& heapBytes) {
  ScreenDef d;
  heapBytes += kScreenDefBytes;
  for (const auto& slot : s.texts) {
    if (slot.text.Empty()) continue;
    const text::Text text = ExpandedText(slot.text.View());
    d.texts.push_back(ScreenText{LineText(text.View()), slot.column, slot.row});
    heapBytes += kScreenTextBytes + text.Length() + 1;
  }
  d.maxPages = s.maxPages;
  d.maxAlternatives = s.maxAlternatives;
  d.fieldCount = fieldCount;
  d.screenNumber = static_cast<uint8_t>(screenNumber);
  d.sectionName = ExpandedAs<kLabelCapacity>(s.sectionName.View());
  d.interleavePages = s.interleavePages;
  for (size_t i = 0; i < s.cards.size(); ++i) {
    d.cardIds[i] = ExpandedAs<kCardIdCapacity>(s.cards[i].id.View());
    d.cardFieldCounts[i] = s.cards[i].fieldCount;
  }
  d.alternativeLabel = NormaliseLabel(ExpandedText(s.alternativeLabel.View()).View(), "Alt");
  d.pageLabel = NormaliseLabel(ExpandedText(s.pageLabel.View()).View(), "Page");
  for (const auto& rule : s.rules) d.rules.push_back(InputRule{rule});
  heapBytes += kInputRuleBytes * s.rules.size();
  d.ruleCount = static_cast<uint8_t>(s.rules.size());
  return d;
}

// Reads screen `screenNumber` (the one after those read) from the current
// position and appends it. Its records are counted against the heap; running
// out is run-time error 203.
DescriptionStatus ReadScreen(DescriptionReader& reader, ProgramDescription& description,
                             platform::HeapBudget& heap, int screenNumber) {
  const int count = description.IsCurrentLayout() ? description.screenCount : 0;
  const auto failed = [&] { return ReadFailureError(reader, InScreenWords(screenNumber, count)); };
  const std::string damaged = reader.Name() + " is damaged: screen " + std::to_string(screenNumber);
  const RecordLayout layout{description.IsCurrentLayout(), description.hasMetricValues != 0,
                            description.hasWarningLimits != 0, description.offsetBase};

  uint8_t fieldCount = 0;
  const ScreenImage head = ReadScreenHead(reader, layout, fieldCount);
  if (reader.Failure()) return failed();
  if (fieldCount > kMaxFieldsPerScreen) {
    return DescriptionError{damaged + " has " + std::to_string(fieldCount) + " fields; a screen holds at most " +
                            std::to_string(kMaxFieldsPerScreen)};
  }
  if (!head.sectionName.Empty() && screenNumber != 1) {
    if (description.sectionCount >= kMaxSections) {
      return DescriptionError{damaged + " begins a section beyond the " + std::to_string(kMaxSections) +
                              " a description may have"};
    }
    description.sections[description.sectionCount - 1].lastScreen = static_cast<uint8_t>(screenNumber - 1);
    ++description.sectionCount;
    description.sections[description.sectionCount - 1] = Section{static_cast<uint8_t>(screenNumber), 0};
  }
  if (head.maxAlternatives > description.maxAlternativeLimit) description.maxAlternativeLimit = head.maxAlternatives;

  size_t heapBytes = 0;
  ScreenDef screen = MakeScreenHead(head, fieldCount, screenNumber, heapBytes);
  screen.shortInputCount = layout.current ? head.shortInputCount : kAllFieldsShort;
  platform::HeapBlock& screenHeap = description.heapBlocks.emplace_back(heap, heapBytes);

  // The fields are walked to check them and count their heap; they are
  // made from their records when first used.
  FieldRecords records{reader.Bytes(), reader.ByteCount(), layout, reader.CurrentPosition(), fieldCount, {}};
  records.defaultAt.resize(fieldCount);
  FieldDef walked;
  StoredFieldTexts t;
  Expander expand;
  for (int i = 1; i <= fieldCount; ++i) {
    ReadFieldRecord(reader, layout, walked, t);
    if (reader.Failure()) return failed();
    if (const std::string broken = CardBreakingValue(t, expand); !broken.empty()) {
      return DescriptionError{damaged + ", field " + std::to_string(i) + ": " + broken};
    }
    records.defaultAt[static_cast<size_t>(i - 1)] = t.defaultAt;
    screenHeap.Grow(FieldHeapBytes(t, expand));  // as each field would be made
  }
  records.byteCount = reader.ByteCount();  // read on to the last field by now
  screen.fields = ScreenFields(std::move(records));
  description.screens.push_back(std::move(screen));
  return DescriptionOk();
}

}  // namespace

void ReadFieldRecord(DescriptionReader& reader, const RecordLayout& layout, FieldDef& d, StoredFieldTexts& t) {
  t.name = reader.ReadStoredView();
  d.widthAndRequired = reader.ReadByte();
  d.highLimit = reader.ReadReal();
  d.lowLimit = reader.ReadReal();
  if (layout.hasMetricValues) {
    d.highLimitMetric = reader.ReadReal();
    d.lowLimitMetric = reader.ReadReal();
  }
  if (layout.hasWarningLimits) {
    d.warningHigh = reader.ReadReal();
    d.warningLow = reader.ReadReal();
    if (layout.hasMetricValues) {
      d.warningHighMetric = reader.ReadReal();
      d.warningLowMetric = reader.ReadReal();
    }
  }
  t.unitsName = layout.current ? reader.ReadStoredView() : std::string_view();
  t.unitsNameMetric = layout.current ? reader.ReadStoredView() : std::string_view();
  t.defaultAt = reader.CurrentPosition();
  t.defaultValue = reader.ReadStoredView();
  d.choicesOffset = reader.CurrentPosition();
  d.choiceCount = reader.ReadByte();
  // The byte read first in ReadChoiceDescriptions is the one before them.
  if (layout.current) d.choicesOffset = AddOffsets(AddOffsets(reader.ReadLong(), layout.offsetBase), -1);
  t.choiceCodes.clear();
  t.choiceDescriptions.clear();
  for (int i = 0; i < d.choiceCount; ++i) {
    t.choiceCodes.push_back(reader.ReadStoredView());
    if (!layout.current) t.choiceDescriptions.push_back(reader.ReadStoredView());
  }
  d.column = reader.ReadByte();
  d.row = reader.ReadByte();
  t.prompt = reader.ReadStoredView();
  d.helpOffset = reader.CurrentPosition();
  if (layout.current) {
    d.helpOffset = AddOffsets(reader.ReadLong(), layout.offsetBase);
  } else {
    for (auto& line : t.help) line = reader.ReadStoredView();
  }
}

LabelText NormaliseLabel(std::string_view label, std::string_view whenEmpty) {
  std::string text = text::LowerCase(label.empty() ? whenEmpty : label).Str();
  text.append(6, ' ');
  return LabelText(std::string_view(text).substr(0, 6));
}

int CentredColumn(const ScreenText& text) {
  // Length 10 gives 40 - 4 = 36, so the text covers columns 36 to 45; length 80 gives column 1. An
  // empty text gives 40, since -1 / 2 is 0.
  return 40 - (static_cast<int>(text.text.Length()) - 1) / 2;
}

const ScreenDef* ScreenAt(const ProgramDescription& description, int n) {
  if (n < 1 || n > static_cast<int>(description.screens.size())) return nullptr;
  return &description.screens[static_cast<size_t>(n - 1)];
}

ScreenDef* ScreenAt(ProgramDescription& description, int n) {
  return const_cast<ScreenDef*>(ScreenAt(static_cast<const ProgramDescription&>(description), n));
}

const FieldDef* FieldAt(const ScreenDef& screen, int n) {
  if (n < 1 || n > static_cast<int>(screen.fields.size())) return nullptr;
  return &screen.fields[static_cast<size_t>(n - 1)];
}

const std::vector<FieldDef>& ScreenFields::All() const {
  if (records_) {
    fields_ = MakeFields(*records_);
    records_.reset();
  }
  return fields_;
}

std::string ScreenFields::DefaultValue(size_t i) const {
  if (!records_) return fields_[i].defaultValue;
  const uint8_t* stored = records_->bytes.get() + records_->defaultAt[i];
  Expander expand;
  return std::string(expand({reinterpret_cast<const char*>(stored + 1), stored[0]}).substr(0, kLongTextCapacity));
}

void ReadAllFields(const ProgramDescription& description) {
  for (const ScreenDef& screen : description.screens) (void)screen.fields.All();
}

// With 12 screens, screen 12 asks for 13, gets nullptr and returns screen 1. The list must not be
// empty, since front() needs an element.
const ScreenDef& NextScreen(const ProgramDescription& description, const ScreenDef& screen) {
  const ScreenDef* next = ScreenAt(description, screen.screenNumber + 1);
  return next != nullptr ? *next : description.screens.front();
}

DescriptionStatus ReadScreens(DescriptionReader& reader, ProgramDescription& description,
                              platform::HeapBudget& heap) {
  description.screens.clear();
  description.heapBlocks.clear();
  description.sections = {};
  description.sections[0] = Section{1, 1};
  description.sectionCount = 1;
  if (description.IsCurrentLayout()) {
    for (int n = 1; n <= description.screenCount; ++n) {
      if (auto status = ReadScreen(reader, description, heap, n); !status) return status;
    }
  } else {
    int n = 0;
    while (EarlyScreenFollows(reader)) {
      if (n == 255) return DescriptionError{reader.Name() + " is damaged: it holds more than 255 screens"};
      if (auto status = ReadScreen(reader, description, heap, ++n); !status) return status;
    }
    description.screenCount = static_cast<uint8_t>(n);
  }
  if (description.screenCount == 0) return DescriptionError{reader.Name() + " is damaged: it has no screens"};
  description.sections[description.sectionCount - 1].lastScreen = description.screenCount;
  return CheckCardsAgainstSections(description, reader.Name());
}

DescriptionResult<ProgramDescription> LoadDescription(DescriptionReader& reader, platform::HeapBudget& heap) {
  reader.Seek(0);
  auto description = ReadDescriptionHeader(reader);
  if (!description) return description;
  if (auto status = ReadScreens(reader, description.Value(), heap); !status) return status.Error();
  return description;
}

DescriptionResult<HelpLines> ReadFieldHelp(DescriptionReader& reader, const FieldDef& field) {
  // A failure left by an earlier read on demand would otherwise be reported as one of this read.
  reader.ClearFailure();
  const auto stored = ReadStoredHelp(reader, field.helpOffset);
  if (reader.Failure()) return ReadFailureError(reader, "before the help of a field");
  HelpLines lines;
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = ExpandedAs<kLineCapacity>(stored[i].View());
  return lines;
}

DescriptionResult<std::vector<text::Text>> ReadChoiceDescriptions(DescriptionReader& reader,
                                                                const ProgramDescription& description,
                                                                const FieldDef& field) {
  reader.ClearFailure();
  auto descriptions =
      ReadStoredChoiceDescriptions(reader, description.IsCurrentLayout(), field.choicesOffset, field.choiceCount);
  if (reader.Failure()) return ReadFailureError(reader, "before the choices of a field");
  for (auto& text : descriptions) ExpandPackedBlanks(text);
  return descriptions;
}

}  // namespace description

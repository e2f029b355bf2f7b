#include "descriptionWriter.h"

#include <algorithm>

#include "description/descriptionRecords.h"
#include "description/packedBlanks.h"

namespace inpc {

using namespace description;

namespace {

class ByteWriter {
 public:
  void Byte(uint8_t b) { bytes.push_back(b); }
  void Integer(int16_t v) {
    Byte(static_cast<uint8_t>(v & 0xFF));
    Byte(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
  }
  void Long(int32_t v) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>((static_cast<uint32_t>(v) >> shift) & 0xFF));
  }
  void Real(const text::Real6& r) { bytes.insert(bytes.end(), r.Raw().begin(), r.Raw().end()); }
  void Text(const StoredText& t) {
    Byte(static_cast<uint8_t>(t.Length()));
    bytes.insert(bytes.end(), t.View().begin(), t.View().end());
  }
  // A long whose value is known later.
  size_t Placeholder() {
    const size_t at = bytes.size();
    Long(0);
    return at;
  }
  void Patch(size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  }
  int32_t Position() const { return static_cast<int32_t>(bytes.size()); }

  std::vector<uint8_t> bytes;
};

struct Pending {
  size_t choicesAt = 0;
  size_t helpAt = 0;
  const FieldImage* field = nullptr;
};

void WriteHeader(ByteWriter& w, const HeaderImage& h, bool current) {
  w.Text(h.firstText);
  if (current) {
    w.Integer(h.screenCountWord);
    w.Long(h.offsetBase);
    w.Text(h.title);
  }
  w.Text(h.versionText);
  w.Byte(h.freeFormatKind);
  w.Byte(h.hasMetricValues);
  w.Byte(h.hasWarningLimits);
  w.Byte(h.firstFieldLetterM);
  w.Byte(h.writeEmptyCards);
  w.Text(h.dataExtension);
  w.Text(h.runProgram);
  w.Byte(h.pauseAfterRun);
  for (const auto& line : h.descriptionLines) w.Text(line);
  if (current) {
    for (const auto& name : h.unitsNames) w.Text(name);
    w.Byte(h.copyDefaultData);
  }
}

void WriteField(ByteWriter& w, const FieldImage& f, const RecordLayout& layout, std::vector<Pending>& pending) {
  Pending p;
  p.field = &f;
  w.Text(f.name);
  w.Byte(f.widthAndRequired);
  w.Real(f.highLimit);
  w.Real(f.lowLimit);
  if (layout.hasMetricValues) {
    w.Real(f.highLimitMetric);
    w.Real(f.lowLimitMetric);
  }
  if (layout.hasWarningLimits) {
    w.Real(f.warningHigh);
    w.Real(f.warningLow);
    if (layout.hasMetricValues) {
      w.Real(f.warningHighMetric);
      w.Real(f.warningLowMetric);
    }
  }
  if (layout.current) {
    w.Text(f.unitsName);
    w.Text(f.unitsNameMetric);
  }
  w.Text(f.defaultValue);
  w.Byte(static_cast<uint8_t>(f.choices.size()));
  if (layout.current) p.choicesAt = w.Placeholder();
  for (const auto& choice : f.choices) {
    w.Text(choice.code);
    if (!layout.current) w.Text(choice.description);
  }
  w.Byte(f.column);
  w.Byte(f.row);
  w.Text(f.prompt);
  if (layout.current) {
    p.helpAt = w.Placeholder();
    pending.push_back(p);
  } else {
    for (const auto& line : f.help) w.Text(line);
  }
}

void WriteScreen(ByteWriter& w, const ScreenImage& s, const RecordLayout& layout, std::vector<Pending>& pending) {
  w.Integer(s.maxPages);
  w.Integer(s.maxAlternatives);
  w.Byte(static_cast<uint8_t>(s.fields.size()));
  w.Text(s.sectionName);
  w.Byte(s.interleavePages);
  for (const auto& card : s.cards) {
    w.Text(card.id);
    w.Byte(card.fieldCount);
  }
  w.Text(s.alternativeLabel);
  w.Text(s.pageLabel);
  for (const auto& slot : s.texts) {
    w.Text(slot.text);
    w.Byte(slot.column);
    w.Byte(slot.row);
  }
  w.Byte(static_cast<uint8_t>(s.rules.size()));
  for (const auto& rule : s.rules) w.bytes.insert(w.bytes.end(), rule.begin(), rule.end());
  if (layout.current) w.Integer(s.shortInputCount);
  for (const auto& field : s.fields) WriteField(w, field, layout, pending);
}

struct Encoded {
  std::vector<uint8_t> bytes;
  int32_t lastScreenStart = 0;
  int32_t screensEnd = 0;
};

// Counts and sizes are taken as they are; ImageProblems says whether they fit.
Encoded Encode(const DescriptionImage& image) {
  const RecordLayout layout = LayoutOf(image.header);
  ByteWriter w;
  std::vector<Pending> pending;
  WriteHeader(w, image.header, layout.current);
  Encoded e;
  for (const auto& screen : image.screens) {
    e.lastScreenStart = w.Position();
    WriteScreen(w, screen, layout, pending);
  }
  e.screensEnd = w.Position();
  for (const auto& p : pending) {
    // Offsets are stored relative to the base; choiceCount 0 still names
    // where the descriptions would be.
    w.Patch(p.choicesAt, AddOffsets(w.Position(), -layout.offsetBase));
    for (const auto& choice : p.field->choices) w.Text(choice.description);
    w.Patch(p.helpAt, AddOffsets(w.Position(), -layout.offsetBase));
    for (const auto& line : p.field->help) w.Text(line);
  }
  if (!layout.current) w.bytes.insert(w.bytes.end(), image.trailer.begin(), image.trailer.end());
  e.bytes = std::move(w.bytes);
  return e;
}

class ProblemList {
 public:
  void Add(const std::string& where, const std::string& what) { problems.push_back(where + what); }
  void Fits(const std::string& where, std::string_view name, const StoredText& stored, size_t capacity) {
    const size_t length = ExpandedText(stored.View()).Length();
    if (length > capacity) {
      Add(where, std::string(name) + " holds " + std::to_string(length) + " characters; it has room for " +
                     std::to_string(capacity));
    }
  }
  void Absent(const std::string& where, std::string_view name, bool isDefault, std::string_view why) {
    if (!isDefault) Add(where, std::string(name) + " is set, but " + std::string(why));
  }
  std::vector<std::string> problems;
};

void CheckHeader(ProblemList& p, const HeaderImage& h, bool current, size_t screenCount) {
  const std::string at = "header: ";
  p.Fits(at, current ? "the layout number" : "the title", h.firstText, kTitleCapacity);
  p.Fits(at, "the title", h.title, kTitleCapacity);
  p.Fits(at, "the version text", h.versionText, kTitleCapacity);
  p.Fits(at, "the data extension", h.dataExtension, kExtensionCapacity);
  p.Fits(at, "the run command", h.runProgram, kRunProgramCapacity);
  for (size_t i = 0; i < h.descriptionLines.size(); ++i) {
    p.Fits(at, "description line " + std::to_string(i + 1), h.descriptionLines[i], kLineCapacity);
  }
  for (size_t i = 0; i < h.unitsNames.size(); ++i) {
    p.Fits(at, "units name " + std::to_string(i + 1), h.unitsNames[i], kLabelCapacity);
  }
  if (current) {
    if (static_cast<size_t>(h.screenCountWord & 0xFF) != screenCount) {
      p.Add(at, "the screen count's low byte is " + std::to_string(h.screenCountWord & 0xFF) + ", but there are " +
                    std::to_string(screenCount) + " screens");
    }
  } else {
    const std::string why = "the early layout has no such member";
    p.Absent(at, "the screen count", h.screenCountWord == 0, why);
    p.Absent(at, "the offset base", h.offsetBase == 0, why);
    p.Absent(at, "the second title", h.title.Empty(), why);
    p.Absent(at, "a units name", h.unitsNames[0].Empty() && h.unitsNames[1].Empty(), why);
    p.Absent(at, "copyDefaultData", h.copyDefaultData == 0, why);
  }
  if (screenCount == 0 || screenCount > 255) {
    p.Add(at, "a description has 1 to 255 screens, not " + std::to_string(screenCount));
  }
}

void CheckField(ProblemList& p, const std::string& at, const FieldImage& f, const RecordLayout& layout) {
  p.Fits(at, "the name", f.name, kLongTextCapacity);
  p.Fits(at, "the units name", f.unitsName, kLabelCapacity);
  p.Fits(at, "the metric units name", f.unitsNameMetric, kLabelCapacity);
  p.Fits(at, "the default value", f.defaultValue, kLongTextCapacity);
  p.Fits(at, "the prompt", f.prompt, kLongTextCapacity);
  if (f.choices.size() > 255) p.Add(at, "a field has at most 255 choices");
  for (size_t c = 0; c < f.choices.size(); ++c) {
    p.Fits(at, "the code of choice " + std::to_string(c + 1), f.choices[c].code, kChoiceCodeCapacity);
  }
  for (size_t i = 0; i < f.help.size(); ++i) {
    p.Fits(at, "help line " + std::to_string(i + 1), f.help[i], kLineCapacity);
  }
  const text::Real6 zero;
  const bool noMetric = f.highLimitMetric == zero && f.lowLimitMetric == zero;
  const bool noWarning = f.warningHigh == zero && f.warningLow == zero;
  const bool noWarningMetric = f.warningHighMetric == zero && f.warningLowMetric == zero;
  if (!layout.hasMetricValues) p.Absent(at, "a metric limit", noMetric, "the header says there are none");
  if (!layout.hasWarningLimits) p.Absent(at, "a warning limit", noWarning, "the header says there are none");
  if (!layout.hasWarningLimits || !layout.hasMetricValues) {
    p.Absent(at, "a metric warning limit", noWarningMetric, "the header does not have both");
  }
  if (!layout.current) {
    p.Absent(at, "a units name", f.unitsName.Empty() && f.unitsNameMetric.Empty(),
             "the early layout has no such member");
  }
}

}  // namespace

std::vector<std::string> ImageProblems(const DescriptionImage& image) {
  ProblemList p;
  const RecordLayout layout = LayoutOf(image.header);
  CheckHeader(p, image.header, layout.current, image.screens.size());
  int sections = 1;
  for (size_t s = 0; s < image.screens.size(); ++s) {
    const ScreenImage& screen = image.screens[s];
    const std::string at = "screen " + std::to_string(s + 1) + ": ";
    p.Fits(at, "the section name", screen.sectionName, kLabelCapacity);
    if (!screen.sectionName.Empty() && s > 0 && ++sections == kMaxSections + 1) {
      p.Add(at, "it begins a section beyond the " + std::to_string(kMaxSections) + " a description may have");
    }
    for (size_t c = 0; c < screen.cards.size(); ++c) {
      p.Fits(at, "card identifier " + std::to_string(c + 1), screen.cards[c].id, kCardIdCapacity);
    }
    p.Fits(at, "the alternative label", screen.alternativeLabel, kLabelCapacity);
    p.Fits(at, "the page label", screen.pageLabel, kLabelCapacity);
    for (size_t t = 0; t < screen.texts.size(); ++t) {
      p.Fits(at, "text " + std::to_string(t + 1), screen.texts[t].text, kLineCapacity);
    }
    if (screen.rules.size() > 255) p.Add(at, "a screen has at most 255 input rules");
    if (screen.fields.size() > static_cast<size_t>(kMaxFieldsPerScreen)) {
      p.Add(at, "a screen holds at most " + std::to_string(kMaxFieldsPerScreen) + " fields");
    }
    if (!layout.current) {
      p.Absent(at, "shortInputCount", screen.shortInputCount == 0, "the early layout has no such member");
    }
    for (size_t f = 0; f < screen.fields.size(); ++f) {
      CheckField(p, "screen " + std::to_string(s + 1) + ", field " + std::to_string(f + 1) + ": ", screen.fields[f],
                 layout);
    }
  }
  if (layout.current) {
    if (!image.trailer.empty()) p.Add("", "only the early layout has bytes after its screens");
  } else if (p.problems.empty()) {
    const Encoded e = Encode(image);
    const int64_t size = static_cast<int64_t>(e.bytes.size());
    if (e.lastScreenStart + int64_t{128} >= size) {
      p.Add("", "the last screen is read only when more than 128 bytes follow its start; " +
                    std::to_string(e.lastScreenStart + 129 - size) + " more trailing bytes are needed");
    }
    if (e.screensEnd + int64_t{128} < size) {
      p.Add("", "more than 128 bytes after the last screen would be read as another screen");
    }
  }
  return p.problems;
}

DescriptionResult<std::vector<uint8_t>> WriteDescription(const DescriptionImage& image) {
  const auto problems = ImageProblems(image);
  if (!problems.empty()) return DescriptionError{problems.front()};
  return Encode(image).bytes;
}

std::vector<uint8_t> EncodeDescription(const DescriptionImage& image) { return Encode(image).bytes; }

void FitEarlyTrailer(DescriptionImage& image) {
  if (IsCurrentLayout(image.header)) return;
  image.trailer.clear();
  const Encoded e = Encode(image);
  const int64_t needed = e.lastScreenStart + int64_t{129} - static_cast<int64_t>(e.bytes.size());
  image.trailer.assign(static_cast<size_t>(std::max<int64_t>(needed, 0)), 0);
}

}  // namespace inpc

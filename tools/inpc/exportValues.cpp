#include "exportValues.h"

#include <algorithm>

#include "checkReport.h"
#include "cp437.h"
#include "csvText.h"
#include "jsonText.h"
#include "screenNames.h"

namespace inpc {
namespace {

// Screen 1's field 1 is the data file's own name, which the file does not hold.
int FirstField(int screen) { return screen == 1 ? 2 : 1; }

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

// The text made so far, handed on a megabyte at a time so that a large file's
// export is never held whole.
struct Chunks {
  std::string text;
  const std::function<void(std::string_view)>& write;

  void PageDone() {
    if (text.size() < kChunkBytes) return;
    write(text);
    text.clear();
  }
  void Done() {
    if (!text.empty()) write(text);
  }
  static constexpr size_t kChunkBytes = 1 << 20;
};

// Code page 437 text as UTF-8 into a JSON string; ASCII stands as it is.
void AppendJsonValue(std::string& out, std::string_view cp437) {
  if (std::all_of(cp437.begin(), cp437.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    AppendJsonString(out, cp437);
  } else {
    AppendJsonString(out, Cp437ToUtf8(cp437));
  }
}

// The same into a CSV field.
void AppendCsvValue(std::string& out, std::string_view cp437) {
  if (std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
    AppendCsvField(out, cp437);
  } else {
    AppendCsvField(out, Cp437ToUtf8(cp437));
  }
}

void Json(const description::ProgramDescription& description, std::string_view program, const DataValues& values,
          Chunks& chunks) {
  const std::vector<ScreenNames> names = NamesOf(description, values.metric);
  std::string& out = chunks.text;
  out += "{\n  \"program\": ";
  AppendJsonString(out, program);
  out += ",\n  \"units\": ";
  AppendJsonString(out, UnitSystemName(description, values.metric));
  out += ",\n  \"screens\": [";
  // Each field's part before its value, quoted once.
  std::vector<std::string> fieldHeads;
  std::vector<std::string> fieldTails;
  bool firstScreen = true;
  for (const ScreenValues& screen : values.screens) {
    const ScreenNames& words = names[static_cast<size_t>(screen.screen - 1)];
    fieldHeads.clear();
    fieldTails.clear();
    for (size_t f = 0; f < words.fields.size(); ++f) {
      std::string head = "\n                {\"field\": " + std::to_string(f + 1) + ", \"name\": ";
      AppendJsonString(head, words.fields[f].name);
      head += ", \"value\": ";
      fieldHeads.push_back(std::move(head));
      std::string tail;
      if (!words.fields[f].units.empty()) {
        tail = ", \"units\": ";
        AppendJsonString(tail, words.fields[f].units);
      }
      fieldTails.push_back(tail + "}");
    }
    out += firstScreen ? "\n    {\"screen\": " : ",\n    {\"screen\": ";
    firstScreen = false;
    AppendNumber(out, screen.screen);
    out += ", \"title\": ";
    AppendJsonString(out, words.title);
    if (!words.section.empty()) {
      out += ", \"section\": ";
      AppendJsonString(out, words.section);
    }
    out += ",\n      \"alternatives\": [";
    for (size_t a = 0; a < screen.alternatives.size(); ++a) {
      const AlternativeValues& alternative = screen.alternatives[a];
      out += a == 0 ? "\n        {\"alternative\": " : ",\n        {\"alternative\": ";
      AppendNumber(out, alternative.alternative);
      out += ",\n          \"pages\": [";
      for (size_t p = 0; p < alternative.pages.size(); ++p) {
        const PageValues& page = alternative.pages[p];
        out += p == 0 ? "\n            {\"page\": " : ",\n            {\"page\": ";
        AppendNumber(out, page.page);
        out += ",\n              \"values\": [";
        bool firstValue = true;
        for (int f = FirstField(screen.screen); f <= static_cast<int>(page.values.size()); ++f) {
          if (!firstValue) out += ',';
          firstValue = false;
          const size_t i = static_cast<size_t>(f - 1);
          out += fieldHeads[i];
          AppendJsonValue(out, page.values[i]);
          out += fieldTails[i];
        }
        out += "\n              ]}";
        chunks.PageDone();
      }
      out += "\n          ]}";
    }
    out += "\n      ]}";
  }
  out += "\n  ]\n}\n";
}

void Csv(const description::ProgramDescription& description, const DataValues& values, Chunks& chunks) {
  const std::vector<ScreenNames> names = NamesOf(description, values.metric);
  std::string& out = chunks.text;
  out += kCsvHeader;
  out += "\r\n0,,,,,";
  out += kUnitSystemRowName;
  out += ',';
  AppendCsvField(out, UnitSystemName(description, values.metric));
  out += ",\r\n";
  std::vector<std::string> fieldHeads, fieldTails;
  for (const ScreenValues& screen : values.screens) {
    const ScreenNames& words = names[static_cast<size_t>(screen.screen - 1)];
    std::string screenHead = std::to_string(screen.screen) + ",";
    AppendCsvField(screenHead, words.title);
    screenHead += ',';
    fieldHeads.clear();
    fieldTails.clear();
    for (size_t f = 0; f < words.fields.size(); ++f) {
      std::string head = "," + std::to_string(f + 1) + ",";
      AppendCsvField(head, words.fields[f].name);
      fieldHeads.push_back(head + ",");
      std::string tail = ",";
      AppendCsvField(tail, words.fields[f].units);
      fieldTails.push_back(tail + "\r\n");
    }
    for (const AlternativeValues& alternative : screen.alternatives) {
      const std::string alternativeHead = screenHead + std::to_string(alternative.alternative) + ",";
      for (const PageValues& page : alternative.pages) {
        const std::string pageHead = alternativeHead + std::to_string(page.page);
        for (int f = FirstField(screen.screen); f <= static_cast<int>(page.values.size()); ++f) {
          const size_t i = static_cast<size_t>(f - 1);
          out += pageHead;
          out += fieldHeads[i];
          AppendCsvValue(out, page.values[i]);
          out += fieldTails[i];
        }
        chunks.PageDone();
      }
    }
  }
}

// "screen 4 EXTERIOR WALLS / case 1 / wall 2 / Gross wall area = 1400 ft2",
// the labels those of inpc check; empty values are left out.
void Lines(const description::ProgramDescription& description, const DataValues& values, Chunks& chunks) {
  const std::vector<ScreenNames> names = NamesOf(description, values.metric);
  std::string& out = chunks.text;
  out += "unit system = " + UnitSystemName(description, values.metric) + "\n";
  for (const ScreenValues& screen : values.screens) {
    const auto& def = description.screens[static_cast<size_t>(screen.screen - 1)];
    const ScreenNames& screenWords = names[static_cast<size_t>(screen.screen - 1)];
    const ScreenWords words = WordsOf(def);
    const std::string screenPlace = Named("screen", screen.screen, words.title) + " / ";
    for (const AlternativeValues& alternative : screen.alternatives) {
      const std::string alternativePlace = screenPlace + Named(words.alternativeLabel, alternative.alternative, "") + " / ";
      for (const PageValues& page : alternative.pages) {
        const std::string place = alternativePlace + Named(words.pageLabel, page.page, "") + " / ";
        for (int f = FirstField(screen.screen); f <= static_cast<int>(page.values.size()); ++f) {
          const size_t i = static_cast<size_t>(f - 1);
          if (page.values[i].empty()) continue;
          const FieldNames& field = screenWords.fields[i];
          out += place;
          out += field.name.empty() ? "field " + std::to_string(f) : field.name;
          out += " = ";
          out += Cp437ToUtf8(page.values[i]);
          if (!field.units.empty()) out += " " + field.units;
          out += '\n';
        }
        chunks.PageDone();
      }
    }
  }
}

}  // namespace

void ExportValues(const description::ProgramDescription& description, std::string_view program, const DataValues& values,
                  ExportFormat format, const std::function<void(std::string_view)>& write) {
  Chunks chunks{{}, write};
  chunks.text.reserve(Chunks::kChunkBytes + 64 * 1024);
  switch (format) {
    case ExportFormat::kJson: Json(description, program, values, chunks); break;
    case ExportFormat::kCsv: Csv(description, values, chunks); break;
    case ExportFormat::kLines: Lines(description, values, chunks); break;
  }
  chunks.Done();
}

std::string ExportValues(const description::ProgramDescription& description, std::string_view program,
                         const DataValues& values, ExportFormat format) {
  std::string text;
  ExportValues(description, program, values, format, [&](std::string_view chunk) { text.append(chunk); });
  return text;
}

}  // namespace inpc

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

// Code page 437 text as UTF-8 inside a JSON string's quotes; ASCII stands as
// it is, and most values need no escape at all.
void AppendJsonValue(std::string& out, std::string_view cp437) {
  bool plain = true;
  for (const char c : cp437) plain = plain && c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
  if (plain) {
    out.append(cp437);
  } else if (std::all_of(cp437.begin(), cp437.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    AppendJsonStringInside(out, cp437);
  } else {
    AppendJsonStringInside(out, Cp437ToUtf8(cp437));
  }
}

// Code page 437 text as UTF-8 into a CSV field; printable ASCII stands as it
// is, and most values need no quotes.
void AppendCsvValue(std::string& out, std::string_view cp437) {
  bool plain = true;
  for (const char c : cp437) plain = plain && c >= 0x20 && c < 0x7F && c != ',' && c != '"';
  if (plain) {
    out.append(cp437);
  } else if (std::all_of(cp437.begin(), cp437.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
    AppendCsvField(out, cp437);
  } else {
    AppendCsvField(out, Cp437ToUtf8(cp437));
  }
}

}  // namespace

ValuesExport::ValuesExport(const description::ProgramDescription& description, std::string_view program, bool metric,
                           ExportFormat format, const std::function<void(std::string_view)>& write)
    : description_(description), format_(format), names_(NamesOf(description, metric)), write_(write) {
  text_.reserve(kChunkBytes + 64 * 1024);
  std::string& out = text_;
  switch (format_) {
    case ExportFormat::kJson:
      out += "{\n  \"program\": ";
      AppendJsonString(out, program);
      out += ",\n  \"units\": ";
      AppendJsonString(out, UnitSystemName(description, metric));
      out += ",\n  \"screens\": [";
      break;
    case ExportFormat::kCsv:
      out += kCsvHeader;
      out += "\r\n0,,,,,";
      out += kUnitSystemRowName;
      out += ',';
      AppendCsvField(out, UnitSystemName(description, metric));
      out += ",\r\n";
      break;
    case ExportFormat::kLines: out += "unit system = " + UnitSystemName(description, metric) + "\n"; break;
  }
}

void ValuesExport::Screen(const ScreenValues& screen) {
  switch (format_) {
    case ExportFormat::kJson: Json(screen); break;
    case ExportFormat::kCsv: Csv(screen); break;
    case ExportFormat::kLines: Lines(screen); break;
  }
}

void ValuesExport::Finish() {
  if (format_ == ExportFormat::kJson) text_ += "\n  ]\n}\n";
  if (!text_.empty()) write_(text_);
  text_.clear();
}

void ValuesExport::PageDone() {
  if (text_.size() < kChunkBytes) return;
  write_(text_);
  text_.clear();
}

void ValuesExport::Json(const ScreenValues& screen) {
  std::string& out = text_;
  const ScreenNames& words = names_[static_cast<size_t>(screen.screen - 1)];
  fieldHeads_.clear();
  fieldTails_.clear();
  for (size_t f = 0; f < words.fields.size(); ++f) {
    std::string head = "\n                {\"field\": " + std::to_string(f + 1) + ", \"name\": ";
    AppendJsonString(head, words.fields[f].name);
    head += ", \"value\": \"";
    fieldHeads_.push_back(std::move(head));
    std::string tail = "\"";
    if (!words.fields[f].units.empty()) {
      tail += ", \"units\": ";
      AppendJsonString(tail, words.fields[f].units);
    }
    fieldTails_.push_back(tail + "}");
  }
  out += firstScreen_ ? "\n    {\"screen\": " : ",\n    {\"screen\": ";
  firstScreen_ = false;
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
        out += fieldHeads_[i];
        AppendJsonValue(out, page.values[i]);
        out += fieldTails_[i];
      }
      out += "\n              ]}";
      PageDone();
    }
    out += "\n          ]}";
  }
  out += "\n      ]}";
}

void ValuesExport::Csv(const ScreenValues& screen) {
  std::string& out = text_;
  const ScreenNames& words = names_[static_cast<size_t>(screen.screen - 1)];
  std::string screenHead = std::to_string(screen.screen) + ",";
  AppendCsvField(screenHead, words.title);
  screenHead += ',';
  fieldHeads_.clear();
  fieldTails_.clear();
  for (size_t f = 0; f < words.fields.size(); ++f) {
    std::string head = "," + std::to_string(f + 1) + ",";
    AppendCsvField(head, words.fields[f].name);
    fieldHeads_.push_back(head + ",");
    std::string tail = ",";
    AppendCsvField(tail, words.fields[f].units);
    fieldTails_.push_back(tail + "\r\n");
  }
  for (const AlternativeValues& alternative : screen.alternatives) {
    const std::string alternativeHead = screenHead + std::to_string(alternative.alternative) + ",";
    for (const PageValues& page : alternative.pages) {
      const std::string pageHead = alternativeHead + std::to_string(page.page);
      for (int f = FirstField(screen.screen); f <= static_cast<int>(page.values.size()); ++f) {
        const size_t i = static_cast<size_t>(f - 1);
        out += pageHead;
        out += fieldHeads_[i];
        AppendCsvValue(out, page.values[i]);
        out += fieldTails_[i];
      }
      PageDone();
    }
  }
}

// "screen 4 EXTERIOR WALLS / case 1 / wall 2 / Gross wall area = 1400 ft2",
// the labels those of inpc check; empty values are left out.
void ValuesExport::Lines(const ScreenValues& screen) {
  std::string& out = text_;
  const auto& def = description_.screens[static_cast<size_t>(screen.screen - 1)];
  const ScreenNames& screenWords = names_[static_cast<size_t>(screen.screen - 1)];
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
      PageDone();
    }
  }
}

void ExportValues(const description::ProgramDescription& description, std::string_view program, const DataValues& values,
                  ExportFormat format, const std::function<void(std::string_view)>& write) {
  ValuesExport out(description, program, values.metric, format, write);
  for (const ScreenValues& screen : values.screens) out.Screen(screen);
  out.Finish();
}

std::string ExportValues(const description::ProgramDescription& description, std::string_view program,
                         const DataValues& values, ExportFormat format) {
  std::string text;
  ExportValues(description, program, values, format, [&](std::string_view chunk) { text.append(chunk); });
  return text;
}

}  // namespace inpc

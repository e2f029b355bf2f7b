#include "exportValues.h"

#include <algorithm>

#include "checkReport.h"
#include "cp437.h"
#include "dataFileCheck.h"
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
  EndScreen();
  BeginScreen(screen.screen);
  std::vector<std::string_view> views;
  for (const AlternativeValues& alternative : screen.alternatives) {
    BeginAlternative(alternative.alternative);
    for (const PageValues& page : alternative.pages) {
      views.assign(page.values.begin(), page.values.end());
      PageOf(page.page, views);
    }
  }
  EndScreen();
}

void ValuesExport::Page(const WrittenPage& page) {
  if (page.screen != screen_) {
    EndScreen();
    BeginScreen(page.screen);
  }
  if (page.alternative != alternative_) BeginAlternative(page.alternative);
  PageOf(page.page, page.values);
}

void ValuesExport::Finish() {
  EndScreen();
  if (format_ == ExportFormat::kJson) text_ += "\n  ]\n}\n";
  if (!text_.empty()) write_(text_);
  text_.clear();
}

void ValuesExport::PageDone() {
  if (text_.size() < kChunkBytes) return;
  write_(text_);
  text_.clear();
}

// The texts each page of the screen repeats, made once.
void ValuesExport::BeginScreen(int screen) {
  screen_ = screen;
  alternative_ = 0;
  std::string& out = text_;
  const ScreenNames& words = names_[static_cast<size_t>(screen - 1)];
  fieldHeads_.clear();
  fieldTails_.clear();
  switch (format_) {
    case ExportFormat::kJson:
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
      AppendNumber(out, screen);
      out += ", \"title\": ";
      AppendJsonString(out, words.title);
      if (!words.section.empty()) {
        out += ", \"section\": ";
        AppendJsonString(out, words.section);
      }
      out += ",\n      \"alternatives\": [";
      break;
    case ExportFormat::kCsv:
      screenHead_ = std::to_string(screen) + ",";
      AppendCsvField(screenHead_, words.title);
      screenHead_ += ',';
      for (size_t f = 0; f < words.fields.size(); ++f) {
        std::string head = "," + std::to_string(f + 1) + ",";
        AppendCsvField(head, words.fields[f].name);
        fieldHeads_.push_back(head + ",");
        std::string tail = ",";
        AppendCsvField(tail, words.fields[f].units);
        fieldTails_.push_back(tail + "\r\n");
      }
      break;
    case ExportFormat::kLines: {
      const ScreenWords place = WordsOf(description_.screens[static_cast<size_t>(screen - 1)]);
      screenHead_ = Named("screen", screen, place.title) + " / ";
      alternativeLabel_ = place.alternativeLabel;
      pageLabel_ = place.pageLabel;
      break;
    }
  }
  firstScreen_ = false;
}

void ValuesExport::BeginAlternative(int alternative) {
  const bool first = alternative_ == 0;
  EndAlternative();
  alternative_ = alternative;
  firstPage_ = true;
  switch (format_) {
    case ExportFormat::kJson:
      text_ += first ? "\n        {\"alternative\": " : ",\n        {\"alternative\": ";
      AppendNumber(text_, alternative);
      text_ += ",\n          \"pages\": [";
      break;
    case ExportFormat::kCsv: alternativeHead_ = screenHead_ + std::to_string(alternative) + ","; break;
    case ExportFormat::kLines: alternativeHead_ = screenHead_ + Named(alternativeLabel_, alternative, "") + " / "; break;
  }
}

void ValuesExport::EndAlternative() {
  if (alternative_ != 0 && format_ == ExportFormat::kJson) text_ += "\n          ]}";
}

void ValuesExport::EndScreen() {
  if (screen_ == 0) return;
  EndAlternative();
  if (format_ == ExportFormat::kJson) text_ += "\n      ]}";
  screen_ = 0;
  alternative_ = 0;
}

void ValuesExport::PageOf(int page, const std::vector<std::string_view>& values) {
  std::string& out = text_;
  const int fields = static_cast<int>(values.size());
  switch (format_) {
    case ExportFormat::kJson: {
      out += firstPage_ ? "\n            {\"page\": " : ",\n            {\"page\": ";
      AppendNumber(out, page);
      out += ",\n              \"values\": [";
      bool firstValue = true;
      for (int f = FirstField(screen_); f <= fields; ++f) {
        if (!firstValue) out += ',';
        firstValue = false;
        const size_t i = static_cast<size_t>(f - 1);
        out += fieldHeads_[i];
        AppendJsonValue(out, values[i]);
        out += fieldTails_[i];
      }
      out += "\n              ]}";
      break;
    }
    case ExportFormat::kCsv: {
      pageHead_ = alternativeHead_;
      AppendNumber(pageHead_, page);
      for (int f = FirstField(screen_); f <= fields; ++f) {
        const size_t i = static_cast<size_t>(f - 1);
        out += pageHead_;
        out += fieldHeads_[i];
        AppendCsvValue(out, values[i]);
        out += fieldTails_[i];
      }
      break;
    }
    case ExportFormat::kLines: {
      // "screen 4 EXTERIOR WALLS / case 1 / wall 2 / Gross wall area = 1400 ft2",
      // the labels those of inpc check; empty values are left out.
      const ScreenNames& screenWords = names_[static_cast<size_t>(screen_ - 1)];
      const std::string place = alternativeHead_ + Named(pageLabel_, page, "") + " / ";
      for (int f = FirstField(screen_); f <= fields; ++f) {
        const size_t i = static_cast<size_t>(f - 1);
        if (values[i].empty()) continue;
        const FieldNames& field = screenWords.fields[i];
        out += place;
        out += field.name.empty() ? "field " + std::to_string(f) : field.name;
        out += " = ";
        out += Cp437ToUtf8(values[i]);
        if (!field.units.empty()) out += " " + field.units;
        out += '\n';
      }
      break;
    }
  }
  firstPage_ = false;
  PageDone();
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

#include "freeFormatFile.h"

#include "data/dataFileName.h"
#include "data/pagePacking.h"
#include "platform/dosTextFile.h"

namespace runs {
namespace {

constexpr size_t kColumnWidth = 8;
constexpr std::string_view kLineEnd = "\r\n";

bool IsNumeric(const description::FieldDef& field) {
  return !field.highLimit.IsZero() || !field.lowLimit.IsZero();
}

// One of the records above as the empty record of "V" files.
std::string EmptyRecord(const description::ScreenDef& screen) {
  data::ValueBuffer empty{};
  return FreeFormatRecord(screen, empty);
}

}  // namespace

std::string FreeFormatRecord(const description::ScreenDef& screen, const data::ValueBuffer& values) {
  std::string record;
  bool endedByField = false;
  // Value n belongs to field n - 1; the second test stops at the end of the buffer when a screen
  // has more fields than it holds.
  for (size_t n = 1; n <= screen.fields.size() && n < values.size(); ++n) {
    const description::FieldDef& field = screen.fields[n - 1];
    const std::string_view value = values[n].View();
    endedByField = false;
    if (IsNumeric(field)) {
      // "12.5" gets four blanks in front to fill its 8 columns; a number longer than 8 is written
      // whole and shifts the rest of the line.
      if (value.size() < kColumnWidth) record.append(kColumnWidth - value.size(), ' ');
      record += value;
    } else if (field.Width() <= static_cast<int>(kColumnWidth)) {
      std::string cell(value.substr(0, kColumnWidth));
      cell.resize(kColumnWidth, ' ');
      record += cell;
    } else {
      record += value;
      record += kLineEnd;
      endedByField = true;
    }
  }
  // A wide text field has already ended its line, and a second line end would add a blank one.
  if (!endedByField) record += kLineEnd;
  return record;
}

bool WriteFreeFormatFile(data::InputData& data, platform::DosFileSystem& files, bool metricUnits) {
  const data::Alternative* first = data::AlternativeAt(data, 1, 1);
  if (first == nullptr || first->pages.empty()) return false;
  data::UnpackPage(first->pages.front(), data.values);
  if (metricUnits) data.values[3].Append("/S");

  const auto name = data::DataFileName::AsGiven(data.values[1].View(), data.description.dataExtension.View());
  auto created = platform::DosTextFile::Create(files, name.WithExtension(kFreeFormatExtension));
  if (!created) return false;
  platform::DosTextFile& file = created.Value();
  const auto& description = data.description;

  // Screen 1: its values alone, from field 2 on.
  const description::ScreenDef& screen1 = data::ScreenOf(data, 1);
  for (size_t n = 2; n <= screen1.fields.size(); ++n)
    if (!file.Write(data.values[n].View()) || !file.Write(kLineEnd)) return false;

  for (int a = 1; a <= data.alternativeCount; ++a) {
    for (int s = 2; s <= static_cast<int>(description.screens.size()); ++s) {
      const description::ScreenDef& screen = data::ScreenOf(data, s);
      if (screen.maxAlternatives < a) continue;
      const data::Alternative* alternative = data::AlternativeAt(data, s, a);
      if (alternative == nullptr) continue;
      for (const data::Page& page : alternative->pages) {
        data::UnpackPage(page, data.values);
        if (!file.Write(FreeFormatRecord(screen, data.values))) return false;
      }
      if (description.freeFormatKind == description::kFreeFormatWithEmptyRecords && s >= 3 && !file.Write(EmptyRecord(screen))) return false;
    }
  }
  if (!file.Write("\x1A")) return false;
  return file.Close() == platform::DosError::kNone;
}

}  // namespace runs

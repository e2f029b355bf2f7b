#include "descriptionFixtures.h"

#include <gtest/gtest.h>

#include "inpc/descriptionWriter.h"

namespace description_test {

// The first text, a number of at least 1988, makes this the current layout. The screen count stays
// unset until Image knows the screens.
HeaderImage CurrentHeader() {
  HeaderImage h;
  h.firstText = "1988";
  h.offsetBase = 0;
  h.title = "HEAT LOAD PROGRAM";
  h.versionText = "v2.1";
  h.freeFormatKind = 'N';
  h.dataExtension = "hld";
  h.runProgram = "HLOAD";
  h.descriptionLines = {"Line one", "Line two", "", "", "", "Last line"};
  h.unitsNames = {"Imperial", "Metric"};
  h.copyDefaultData = 0;
  return h;
}

// The first text is not a number, which makes the layout early, and it doubles as the title.
HeaderImage EarlyHeader() {
  HeaderImage h;
  h.firstText = "OLD PROGRAM";
  h.versionText = "v1";
  h.dataExtension = "old";
  h.runProgram = "OLDPROG";
  h.descriptionLines = {"An early description", "", "", "", "", ""};
  return h;
}

FieldImage Field(const std::string& name, uint8_t column, uint8_t row) {
  FieldImage f;
  f.name = std::string_view(name);
  f.widthAndRequired = 10;
  f.highLimit = text::Real6::Of(100);
  f.lowLimit = text::Real6::Of(-5);
  f.defaultValue = "1";
  f.column = column;
  f.row = row;
  f.prompt = std::string_view("Enter " + name);
  f.help[0] = std::string_view("Help for " + name);
  f.help[1] = "second line";
  return f;
}

// One card holds all the fields, so its count must equal the number pushed below. Three fields
// land on rows 4, 5 and 6, clear of the title on row 1.
ScreenImage Screen(const std::string& title, int fieldCount) {
  ScreenImage s;
  s.maxPages = 3;
  s.maxAlternatives = 2;
  s.cards[0] = CardSlot{"C1", static_cast<uint8_t>(fieldCount)};
  s.texts[0] = TextSlot{std::string_view(title), 0, 1};
  s.shortInputCount = 2;
  for (int i = 1; i <= fieldCount; ++i) {
    s.fields.push_back(Field("F" + std::to_string(i), 30, static_cast<uint8_t>(3 + i)));
  }
  return s;
}

DescriptionImage Image(HeaderImage header, std::vector<ScreenImage> screens) {
  DescriptionImage image;
  image.header = std::move(header);
  image.screens = std::move(screens);
  if (IsCurrentLayout(image.header)) {
    image.header.screenCountWord = static_cast<int16_t>(image.screens.size());
  } else {
    for (auto& s : image.screens) s.shortInputCount = 0;
    inpc::FitEarlyTrailer(image);
  }
  return image;
}

DescriptionImage CurrentImage(int screens, int fieldsPerScreen) {
  std::vector<ScreenImage> list;
  for (int s = 1; s <= screens; ++s) list.push_back(Screen("SCREEN " + std::to_string(s), fieldsPerScreen));
  return Image(CurrentHeader(), std::move(list));
}

DescriptionImage EarlyImage(int screens, int fieldsPerScreen) {
  std::vector<ScreenImage> list;
  for (int s = 1; s <= screens; ++s) list.push_back(Screen("SCREEN " + std::to_string(s), fieldsPerScreen));
  return Image(EarlyHeader(), std::move(list));
}

std::vector<uint8_t> Bytes(const DescriptionImage& image) {
  auto written = inpc::WriteDescription(image);
  EXPECT_TRUE(written.Ok()) << written.Error().message;
  return written.Ok() ? written.Value() : std::vector<uint8_t>{};
}

std::vector<uint8_t> Bytes(std::initializer_list<int> bytes) {
  std::vector<uint8_t> out;
  for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
  return out;
}

// The counting file keeps the pointer, so the counter must outlive the reader. Counts add to
// whatever it already holds.
std::unique_ptr<DescriptionReader> ReaderOn(std::vector<uint8_t> bytes, int* reads) {
  auto reader = std::make_unique<DescriptionReader>();
  if (reads != nullptr) {
    reader->Open(std::make_unique<CountingFile>(std::move(bytes), reads), "TEST.INP");
  } else {
    reader->Open(std::make_unique<MemoryDescriptionFile>(std::move(bytes)), "TEST.INP");
  }
  return reader;
}

}  // namespace description_test

#include "editorScreens.h"

#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"
#include "description/descriptionFile.h"
#include "description/screenDefinitions.h"
#include "editor/editField.h"
#include "editor/statusLine.h"
#include "inpc/descriptionWriter.h"

namespace editor_test {

namespace {

using description::FieldImage;
using description::ScreenImage;

FieldImage FieldOf(const char* name, int width, int column, int row) {
  FieldImage f;
  f.name = name;
  f.widthAndRequired = static_cast<uint8_t>(width);
  f.column = static_cast<uint8_t>(column);
  f.row = static_cast<uint8_t>(row);
  f.help[0] = std::string("Help for ") + name;
  f.help[5] = "last help line";
  return f;
}

}  // namespace

description::DescriptionImage EditorImage(bool metricValues, bool warnings) {
  description::DescriptionImage image;
  auto& h = image.header;
  h.firstText = "1988";
  h.title = "TEST PROGRAM";
  h.versionText = "1";
  h.freeFormatKind = 'N';
  h.hasMetricValues = metricValues;
  h.hasWarningLimits = warnings;
  h.dataExtension = "DAT";
  h.runProgram = "TESTCALC";
  h.unitsNames = {"English", "SI Metric"};
  h.copyDefaultData = 1;

  ScreenImage general;
  general.maxPages = 1;
  general.maxAlternatives = 1;
  general.sectionName = "BASICS";
  general.texts[0] = {"GENERAL", 0, 5};
  general.shortInputCount = 1;
  general.cards[0] = {"G1", 2};
  general.fields.push_back(FieldOf("FILE", 40, 20, 6));
  auto rows = FieldOf("ROWS", 5, 20, 8);
  rows.lowLimit = R(1), rows.highLimit = R(50);
  rows.defaultValue = "4";
  general.fields.push_back(rows);

  ScreenImage zones;
  zones.maxPages = 3;
  zones.maxAlternatives = 4;
  zones.sectionName = "ZONING";
  zones.alternativeLabel = "zone";
  zones.pageLabel = "room";
  zones.texts[0] = {"ZONES", 2, 5};
  zones.shortInputCount = 32767;
  // The 4 counts the fields pushed below. Whoever adds a field has to raise it too, as CheckImage
  // does for the first screen.
  zones.cards[0] = {"Z1", 4};
  auto temp = FieldOf("TEMP", 8, 20, 6);
  temp.lowLimit = R(0), temp.highLimit = R(100);
  if (metricValues) temp.lowLimitMetric = R(-10), temp.highLimitMetric = R(40);
  // Warnings lie inside the limits, so a value can pass one and fail the other: 95 is under the
  // limit of 100 but over the warning at 90, and in metric units 35 is under 40 but over 30.
  if (warnings) temp.warningLow = R(10), temp.warningHigh = R(90);
  if (warnings && metricValues) temp.warningLowMetric = R(0), temp.warningHighMetric = R(30);
  zones.fields.push_back(temp);
  auto kind = FieldOf("KIND", 4, 50, 6);
  kind.choices = {{"AB", "first kind"}, {"CD", "second kind"}};
  zones.fields.push_back(kind);
  auto size = FieldOf("SIZE", 3, 20, 9);
  // The top bit marks the field as required and shares the byte with the width: 3 becomes 0x83.
  size.widthAndRequired |= 0x80;
  size.defaultValue = "S";
  size.prompt = "TYPE THE SIZE";
  zones.fields.push_back(size);
  zones.fields.push_back(FieldOf("NOTE", 0, 20, 11));

  image.screens = {general, zones};
  h.screenCountWord = 2;
  return image;
}

void ScreenTest::Load(const description::DescriptionImage& image) {
  ctx.reset();
  data.reset();
  const auto bytes = inpc::WriteDescription(image);
  ASSERT_TRUE(bytes.Ok()) << bytes.Error().message;
  reader = std::make_unique<description::DescriptionReader>();
  reader->Open(std::make_unique<description::MemoryDescriptionFile>(bytes.Value()), "TEST.INP");
  auto loaded = description::LoadDescription(*reader, test.machine.heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  description = std::move(loaded.Value());
  data = std::make_unique<data::InputData>(description, test.machine.heap, options, root);
  data::AddAlternative(*data, true, false);
  data::MarkSectionInUse(*data, 1);
  ctx = std::make_unique<editor::EditorContext>(editor::EditorContext{tk, *data, root, *reader, test.machine.files});
}

ui::KeyCode ScreenTest::Edit(int screen, int field, const editor::FieldActions& actions) {
  data->currentScreen = screen;
  data->currentField = field;
  data::Alternative* alternative = nullptr;
  data::Page* page = nullptr;
  // ShowScreen sets both pointers, which EditField then needs, so the screen has to be shown
  // before the edit.
  editor::ShowScreen(*ctx, screen, alternative, page);
  const auto& def = description.screens[static_cast<size_t>(screen - 1)].fields[static_cast<size_t>(field - 1)];
  return editor::EditField(*ctx, *alternative, *page, def, actions);
}

// Alternatives are added first, since the pages belong to one of them: for alternative 2, page 3
// on fresh data, alternative 2 is added and then pages until it has three. Text already on the
// page is replaced.
void ScreenTest::SetPage(int s, int a, int p, std::string_view text) {
  while (data->alternativeCount < a) ASSERT_TRUE(data::AddAlternative(*data, false, false));
  auto& alternative = *data::AlternativeAt(*data, s, a);
  while (alternative.PageCount() < p) {
    int last = alternative.PageCount();
    ASSERT_TRUE(data::AddPage(*data, s, alternative, last, false, false));
  }
  data::PageAt(alternative, p)->SetText(text);
}

// Unpacks into the shared value buffer, overwriting what an earlier edit or call left there.
std::string ScreenTest::Value(int screen, int n) {
  data::UnpackPage(Page(screen), data->values);
  return data->values[static_cast<size_t>(n)].Str();
}

}  // namespace editor_test

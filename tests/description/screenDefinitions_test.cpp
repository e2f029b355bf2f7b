// Loading the screens: labels, sections, counts at their limits, the heap the
// records take, files that end too soon, and reads on demand.
#include "description/screenDefinitions.h"

#include <gtest/gtest.h>

#include "descriptionFixtures.h"
#include "inpc/descriptionWriter.h"

namespace description_test {
namespace {

// Checks the loading of screen descriptions from byte images built in memory, and the later reads
// of help and choices from the same bytes. A test of loading starts from an image, changes the
// part it is about, encodes it, and loads it through a Load helper, or through LoadDescription
// when it needs the reader afterwards. The reader made here lives only for the call, so the
// helpers suit tests that look at the loaded records alone. The heap is charged for those records
// until the description is destroyed, so it has to outlive the result.
DescriptionResult<ProgramDescription> Load(const std::vector<uint8_t>& bytes, platform::HeapBudget& heap) {
  auto reader = ReaderOn(bytes);
  return LoadDescription(*reader, heap);
}

// For tests that do not look at the heap. The budget is static because the returned description
// still gives its bytes back to it after this call has ended.
DescriptionResult<ProgramDescription> Load(const DescriptionImage& image) {
  static platform::HeapBudget heap;
  return Load(Bytes(image), heap);
}

// A label always comes out six characters wide: shorter ones are filled with blanks, longer ones
// are cut, so "Zone-B1" loses its seventh character. The second string stands in only when the
// label is empty, and it is lowered and filled in the same way.
TEST(ScreenDefinitions, LabelsAreSmallLettersOfSixCharacters) {
  struct Case {
    std::string label, whenEmpty, want;
  };
  const Case cases[] = {
      {"", "Alt", "alt   "},
      {"", "Page", "page  "},
      {"Alternative", "Alt", "altern"},
      {"CASE", "Alt", "case  "},
      {"Zone-B1", "Alt", "zone-b"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseLabel(c.label, c.whenEmpty).Str(), c.want) << c.label;
}

// The wanted columns fit 40 - (length - 1) / 2 in whole numbers: 11 characters give 40 - 5 = 35,
// 10 give 40 - 4 = 36, and both 1 and 2 give 40.
TEST(ScreenDefinitions, CentredTextsStartLeftOfTheMiddle) {
  const std::pair<std::string, int> cases[] = {{"12345678901", 35}, {"1234567890", 36}, {"X", 40}, {"XY", 40}};
  for (const auto& [text, column] : cases) {
    EXPECT_EQ(CentredColumn(ScreenText{LineText(text), 0, 1}), column) << text;
  }
}

// A section runs from its named screen to the one before the next name. Screen 1 begins a section
// with or without a name, so the third case has names at 2, 4 and 5 but four sections, the first
// being screen 1 alone.
TEST(ScreenDefinitions, SectionsBeginAtNamedScreens) {
  struct Case {
    std::vector<std::string> names;  // section name of each screen
    std::vector<Section> want;
  };
  const Case cases[] = {
      {{"", "", ""}, {{1, 3}}},
      {{"FIRST", "", ""}, {{1, 3}}},
      {{"", "B", "", "X", "D"}, {{1, 1}, {2, 3}, {4, 4}, {5, 5}}},
      {{"A", "B", "X", "D", "E", "F"}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
  };
  for (const auto& c : cases) {
    // Both layouts have to give the same sections from the same names.
    for (bool current : {true, false}) {
      DescriptionImage image = current ? CurrentImage(static_cast<int>(c.names.size()), 1)
                                       : EarlyImage(static_cast<int>(c.names.size()), 1);
      for (size_t i = 0; i < c.names.size(); ++i) image.screens[i].sectionName = std::string_view(c.names[i]);
      auto loaded = Load(image);
      ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
      const ProgramDescription& d = loaded.Value();
      ASSERT_EQ(d.sectionCount, c.want.size()) << c.names.size() << " screens";
      for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(d.sections[i], c.want[i]) << "section " << i + 1;
    }
  }
}

// Screens and fields are numbered from 1, and a number outside the range gives null, so 0 and
// count + 1 are the two edges to try. The screens form a ring: the one after the last is screen 1.
TEST(ScreenDefinitions, ScreenNumbersRingAndLookUps) {
  auto loaded = Load(CurrentImage(3, 2));
  ASSERT_TRUE(loaded.Ok());
  const ProgramDescription& d = loaded.Value();
  for (int n = 1; n <= 3; ++n) {
    ASSERT_NE(ScreenAt(d, n), nullptr);
    EXPECT_EQ(ScreenAt(d, n)->screenNumber, n);
    EXPECT_EQ(ScreenAt(d, n)->texts[0].text.Str(), "SCREEN " + std::to_string(n));
  }
  EXPECT_EQ(ScreenAt(d, 0), nullptr);
  EXPECT_EQ(ScreenAt(d, 4), nullptr);
  EXPECT_EQ(NextScreen(d, *ScreenAt(d, 3)).screenNumber, 1);
  EXPECT_EQ(NextScreen(d, *ScreenAt(d, 1)).screenNumber, 2);
  EXPECT_EQ(FieldAt(*ScreenAt(d, 2), 2)->name, "F2");
  EXPECT_EQ(FieldAt(*ScreenAt(d, 2), 3), nullptr);
  EXPECT_EQ(FieldAt(*ScreenAt(d, 2), 0), nullptr);
}

// The limit kept for the whole description is the largest that a screen asks for, here the 9 of
// screen 2. The short input count belongs to each screen; an early description loads with
// kAllFieldsShort in its place.
TEST(ScreenDefinitions, ShortInputCountAndAlternativeLimit) {
  DescriptionImage current = CurrentImage(3, 2);
  current.screens[0].shortInputCount = 1;
  current.screens[1].maxAlternatives = 9;
  // A negative limit must not pull the common one down.
  current.screens[2].maxAlternatives = -4;
  auto loaded = Load(current);
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Value().screens[0].shortInputCount, 1);
  EXPECT_EQ(loaded.Value().maxAlternativeLimit, 9);

  DescriptionImage early = EarlyImage(2, 2);
  // With 0 on every screen nothing raises the limit, so the lower bound itself shows.
  for (auto& s : early.screens) s.maxAlternatives = 0;
  loaded = Load(early);
  ASSERT_TRUE(loaded.Ok());
  EXPECT_EQ(loaded.Value().screens[0].shortInputCount, kAllFieldsShort);
  EXPECT_EQ(loaded.Value().maxAlternativeLimit, 1);  // never below 1
}

TEST(ScreenDefinitions, OptionalRealsFollowTheHeaderFlags) {
  // Two reals a field without metric values or warnings, four with either,
  // eight with both.
  struct Case {
    uint8_t metric, warning;
    size_t reals;
  };
  const Case cases[] = {{0, 0, 2}, {1, 0, 4}, {0, 1, 4}, {1, 1, 8}};
  const size_t bare = Bytes(CurrentImage(1, 1)).size() - Bytes(CurrentImage(1, 0)).size();
  for (const auto& c : cases) {
    auto with = [&](int fields) {
      DescriptionImage image = CurrentImage(1, fields);
      image.header.hasMetricValues = c.metric;
      image.header.hasWarningLimits = c.warning;
      for (auto& f : image.screens[0].fields) {
        if (c.metric) f.highLimitMetric = text::Real6::Of(3);
        if (c.warning) f.warningLow = text::Real6::Of(4);
        if (c.metric && c.warning) f.warningLowMetric = text::Real6::Of(5);
      }
      return image;
    };
    const size_t fieldBytes = Bytes(with(1)).size() - Bytes(with(0)).size();
    EXPECT_EQ(fieldBytes, bare + 6 * (c.reals - 2)) << int{c.metric} << int{c.warning};
    auto loaded = Load(with(1));
    ASSERT_TRUE(loaded.Ok());
    const FieldDef& f = loaded.Value().screens[0].fields[0];
    EXPECT_EQ(f.highLimitMetric.ToDouble(), c.metric ? 3 : 0);
    EXPECT_EQ(f.warningLow.ToDouble(), c.warning ? 4 : 0);
    EXPECT_EQ(f.warningLowMetric.ToDouble(), c.metric && c.warning ? 5 : 0);
  }
}

// The largest counts that still load; one more of either is among the damaged cases below. The 255
// screens have no names, so they make a single section.
TEST(ScreenDefinitions, CountsAtTheirLimitsLoad) {
  auto loaded = Load(CurrentImage(1, kMaxFieldsPerScreen));
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  EXPECT_EQ(loaded.Value().screens[0].fieldCount, kMaxFieldsPerScreen);
  for (bool current : {true, false}) {
    loaded = Load(current ? CurrentImage(255, 0) : EarlyImage(255, 0));
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    EXPECT_EQ(loaded.Value().screenCount, 255);
    EXPECT_EQ(loaded.Value().sections[0], (Section{1, 255}));
  }
}

TEST(ScreenDefinitions, DamagedDescriptionsSayWhatIsWrong) {
  struct Case {
    const char* name;
    DescriptionImage image;
    std::string want;
  };
  std::vector<Case> cases;
  {
    DescriptionImage image = CurrentImage(1, kMaxFieldsPerScreen);
    image.screens[0].fields.push_back(Field("EXTRA", 1, 1));
    cases.push_back({"126 fields", image, "TEST.INP is damaged: screen 1 has 126 fields; a screen holds at most 125"});
  }
  {
    DescriptionImage image = CurrentImage(7, 0);
    for (auto& s : image.screens) s.sectionName = "S";
    cases.push_back({"seven sections", image,
                     "TEST.INP is damaged: screen 7 begins a section beyond the 6 a description may have"});
  }
  {
    DescriptionImage image = CurrentImage(2, 1);
    image.header.screenCountWord = 256;  // low byte 0
    cases.push_back({"no screens", image, "TEST.INP is damaged: it has no screens"});
  }
  {
    DescriptionImage image = EarlyImage(1, 0);
    image.screens.clear();
    image.trailer.assign(100, 0);
    cases.push_back({"early, no screens", image, "TEST.INP is damaged: it has no screens"});
  }
  {
    DescriptionImage image = CurrentImage(2, 0);
    image.header.screenCountWord = 3;
    cases.push_back({"a screen missing", image, "TEST.INP is damaged: it ends in screen 3 of 3"});
  }
  {
    DescriptionImage image = EarlyImage(256, 0);
    cases.push_back({"256 early screens", image, "TEST.INP is damaged: it holds more than 255 screens"});
  }
  // A default or a choice code goes into a card as a value: one that would
  // break its card is damage.
  for (const auto& [text, told] : std::vector<std::pair<std::string, std::string>>{
           {"MAIN/OFFICE", "\"/\""}, {"A\rB", "a carriage return"}, {"A\nB", "a line feed"},
           {"A\x1A" "B", "the end-of-file byte 0x1A"}}) {
    DescriptionImage image = CurrentImage(2, 3);
    image.screens[1].fields[1].defaultValue = text;
    cases.push_back({"a default", image, "TEST.INP is damaged: screen 2, field 2: its default holds " + told +
                                             ", which no value may hold"});
    DescriptionImage coded = EarlyImage(1, 2);
    coded.screens[0].fields[0].choices = {{"OK", ""}, {text, ""}};
    cases.push_back({"a choice code", coded, "TEST.INP is damaged: screen 1, field 1: choice 2 holds " + told +
                                                 ", which no value may hold"});
  }
  for (const auto& c : cases) {
    platform::HeapBudget heap;
    auto bytes = inpc::EncodeDescription(c.image);
    auto loaded = Load(bytes, heap);
    ASSERT_FALSE(loaded.Ok()) << c.name;
    EXPECT_EQ(loaded.Error().message, c.want) << c.name;
  }
}

TEST(ScreenDefinitions, EveryCutOfTheScreensIsReportedWithItsScreen) {
  DescriptionImage image = CurrentImage(3, 2);
  for (auto& screen : image.screens) {
    for (auto& f : screen.fields) f.choices = {ChoiceImage{"X", "ex"}, ChoiceImage{"Y", "why"}};
  }
  const std::vector<uint8_t> bytes = Bytes(image);
  DescriptionImage headerOnly = image;
  headerOnly.screens.clear();
  const size_t header = inpc::EncodeDescription(headerOnly).size();
  // The choice descriptions and help lines follow the screens.
  auto full = Load(image);
  ASSERT_TRUE(full.Ok());
  const size_t screensEnd = static_cast<size_t>(full.Value().screens[0].fields[0].choicesOffset + 1);
  const size_t screen = (screensEnd - header) / 3;
  ASSERT_EQ(header + 3 * screen, screensEnd);
  for (size_t length = 0; length < bytes.size(); ++length) {
    platform::HeapBudget heap;
    auto loaded = Load(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)), heap);
    if (length >= screensEnd) {
      EXPECT_TRUE(loaded.Ok()) << length;  // what is cut off is read on demand
      continue;
    }
    ASSERT_FALSE(loaded.Ok()) << length;
    const std::string where =
        length < header ? "in its header" : "in screen " + std::to_string((length - header) / screen + 1) + " of 3";
    EXPECT_EQ(loaded.Error().message, "TEST.INP is damaged: it ends " + where) << length;
    EXPECT_EQ(heap.TotalFree(), heap.TotalBytes()) << "records of a failed load are given back";
  }
}

TEST(ScreenDefinitions, EarlyFileCutShortLosesItsLastScreensOrIsDamaged) {
  DescriptionImage image = EarlyImage(2, 3);
  const std::vector<uint8_t> bytes = Bytes(image);
  DescriptionImage first = image;
  first.screens.pop_back();
  first.trailer.clear();
  const size_t secondStart = inpc::EncodeDescription(first).size();
  // With more than 128 bytes after its start, screen 2 is read, and ends early.
  platform::HeapBudget heap;
  auto loaded = Load(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(secondStart + 129)), heap);
  ASSERT_FALSE(loaded.Ok());
  EXPECT_EQ(loaded.Error().message, "TEST.INP is damaged: it ends in screen 2");
  // With 128 or fewer it is not there at all.
  loaded = Load(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(secondStart + 128)), heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  EXPECT_EQ(loaded.Value().screenCount, 1);
}

TEST(ScreenDefinitions, HelpBeyondTheEndIsReportedWhenRead) {
  const std::vector<uint8_t> bytes = Bytes(CurrentImage(1, 2));
  // The help of the second field stands last in the file, so dropping 5 bytes damages that one and
  // leaves the first field's whole. Loading does not read help and therefore still succeeds.
  auto reader = ReaderOn(std::vector<uint8_t>(bytes.begin(), bytes.end() - 5));
  platform::HeapBudget heap;
  auto loaded = LoadDescription(*reader, heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  const ScreenDef& s = loaded.Value().screens[0];
  EXPECT_TRUE(ReadFieldHelp(*reader, s.fields[0]).Ok());
  auto help = ReadFieldHelp(*reader, s.fields[1]);
  ASSERT_FALSE(help.Ok());
  EXPECT_EQ(help.Error().message, "TEST.INP is damaged: it ends before the help of a field");
  // Uses the same reader again, so a read past the end must not leave it in a failed state.
  EXPECT_TRUE(ReadFieldHelp(*reader, s.fields[0]).Ok()) << "a failed read does not spoil the next";
}

// The two offsets near INT32_MAX would overflow 32 bits if a few bytes were added to them; the
// third is the first position after the last byte. Each must come back as an error.
TEST(ScreenDefinitions, OffsetsFarBeyondTheEndAreReportedWhenRead) {
  const std::vector<uint8_t> bytes = Bytes(CurrentImage(1, 1));
  for (int32_t offset : {INT32_MAX, INT32_MAX - 3, static_cast<int32_t>(bytes.size())}) {
    auto reader = ReaderOn(bytes);
    platform::HeapBudget heap;
    auto loaded = LoadDescription(*reader, heap);
    ASSERT_TRUE(loaded.Ok());
    // A copy, so the loaded description stays as it was while the offsets are spoiled.
    FieldDef field = loaded.Value().screens[0].fields[0];
    field.helpOffset = offset;
    field.choicesOffset = offset;
    field.choiceCount = 3;
    EXPECT_FALSE(ReadFieldHelp(*reader, field).Ok()) << offset;
    EXPECT_FALSE(ReadChoiceDescriptions(*reader, loaded.Value(), field).Ok()) << offset;
  }
}

TEST(ScreenDefinitions, ReadsOnDemandInAFileLargerThanTheBuffer) {
  DescriptionImage image = CurrentImage(4, 12);
  for (auto& s : image.screens) {
    for (auto& f : s.fields) {
      f.choices = {ChoiceImage{"A", std::string_view("first of " + f.name.Str())}, ChoiceImage{"B", "second"}};
    }
  }
  const std::vector<uint8_t> bytes = Bytes(image);
  // Guards the premise of the test: a shorter file might fit into the buffer whole, and then
  // nothing would have to be reloaded.
  ASSERT_GT(bytes.size(), 4000u);
  for (bool current : {true, false}) {
    DescriptionImage layoutImage = image;
    if (!current) {
      layoutImage.header = EarlyHeader();
      layoutImage = Image(layoutImage.header, layoutImage.screens);
      for (auto& s : layoutImage.screens) {
        for (auto& f : s.fields) f.unitsName = f.unitsNameMetric = "";
      }
    }
    int reads = 0;
    auto reader = ReaderOn(Bytes(layoutImage), &reads);
    platform::HeapBudget heap;
    auto loaded = LoadDescription(*reader, heap);
    ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
    const ProgramDescription& d = loaded.Value();
    // Last field first, then back to the first: reloads both ways.
    for (int s : {4, 1, 3}) {
      for (int n : {12, 1, 6}) {
        const FieldDef& f = *FieldAt(*ScreenAt(d, s), n);
        auto help = ReadFieldHelp(*reader, f);
        ASSERT_TRUE(help.Ok());
        EXPECT_EQ(help.Value()[0].Str(), "Help for F" + std::to_string(n)) << s << "/" << n;
        EXPECT_EQ(help.Value()[1], "second line");
        // Help and choices lie at different places, so reading them in turn also moves the reader
        // within a single field.
        auto choices = ReadChoiceDescriptions(*reader, d, f);
        ASSERT_TRUE(choices.Ok());
        ASSERT_EQ(choices.Value().size(), 2u);
        EXPECT_EQ(choices.Value()[0].Str(), "first of F" + std::to_string(n));
        EXPECT_EQ(choices.Value()[1], "second");
      }
    }
  }
}

// A text is charged its length plus 1, so "SCREEN 1" counts 9 and "F1" counts 3. That makes 2 *
// 186 = 372 for the screens and 6 * 136 = 816 for the fields, 1188 bytes in all. The inner block
// ends the description's life, after which the whole budget must be free again.
TEST(ScreenDefinitions, RecordsAreCountedOnTheHeap) {
  platform::HeapBudget heap(1 << 20);
  {
    auto loaded = Load(Bytes(CurrentImage(2, 3)), heap);
    ASSERT_TRUE(loaded.Ok());
    // Two screens with one text of 8 characters, six fields with texts of 2,
    // 1 and 8 characters ("F1", "1", "Enter F1").
    const size_t screens = 2 * (167 + 10 + 9);
    const size_t fields = 6 * (122 + 3 + 2 + 9);
    EXPECT_EQ(heap.TotalBytes() - heap.TotalFree(), screens + fields);
  }
  EXPECT_EQ(heap.TotalFree(), heap.TotalBytes());
}

// Damage is returned as an error, but a heap that runs out ends the process with code 203, so the
// load runs in a child process. By the charges in the test above, the 20 fields of the first
// screen alone need at least 20 * 136 = 2720 bytes, more than the 2000 given.
TEST(ScreenDefinitionsDeathTest, RunningOutOfHeapWhileLoadingStops) {
  const std::vector<uint8_t> bytes = Bytes(CurrentImage(3, 20));
  EXPECT_EXIT(
      {
        platform::HeapBudget heap(2000);
        auto loaded = Load(bytes, heap);
      },
      testing::ExitedWithCode(203), "");
}

// A new file's defaults come straight from the field records, before the
// fields are made from them: the same texts, packed blanks expanded, in every
// layout of the records before them.
TEST(ScreenDefinitions, DefaultsFromTheRecordsAreTheFieldsOwn) {
  const std::string defaults[] = {"", "1", "\xC1" "B", std::string(200, 'D'), "LAST"};
  for (bool current : {true, false}) {
    for (uint8_t metric : {0, 1}) {
      DescriptionImage image = current ? CurrentImage(2, 5) : EarlyImage(2, 5);
      image.header.hasMetricValues = metric;
      image.header.hasWarningLimits = metric;
      for (auto& screen : image.screens) {
        for (size_t f = 0; f < screen.fields.size(); ++f) {
          screen.fields[f].defaultValue = std::string_view(defaults[f]);
          if (current) screen.fields[f].unitsName = std::string_view(std::string(f * 5, 'u'));
        }
      }
      auto loaded = Load(image);
      ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
      for (const ScreenDef& screen : loaded.Value().screens) {
        std::vector<std::string> fromRecords;
        for (size_t f = 0; f < screen.fields.size(); ++f) fromRecords.push_back(screen.fields.DefaultValue(f));
        std::vector<std::string> fromFields;
        for (const FieldDef& field : screen.fields) fromFields.push_back(field.defaultValue);
        EXPECT_EQ(fromRecords, fromFields) << current << int{metric};
        EXPECT_EQ(fromFields[2], "A B");
      }
    }
  }
}

}  // namespace
}  // namespace description_test

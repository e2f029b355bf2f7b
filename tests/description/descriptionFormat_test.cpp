// Whole description files written out by hand, one of each layout: what the
// loader makes of every member, the texts read on demand, and the writer
// giving back the same bytes from the stored form.
#include <gtest/gtest.h>

#include "description/screenDefinitions.h"
#include "descriptionFixtures.h"
#include "handBytes.h"
#include "inpc/descriptionImageReader.h"
#include "inpc/descriptionWriter.h"

namespace description_test {
namespace {

constexpr int32_t kBase = 100;

struct CurrentFile {
  std::vector<uint8_t> bytes;
  int32_t choicesAt = 0;  // first choice description of field 1
  int32_t help1At = 0;
  int32_t help2At = 0;
};

// One screen of two fields, metric values and warning limits on: eight reals
// a field.
CurrentFile CurrentLayoutFile() {
  HandBytes h;
  h.S("1988").I(1).L(kBase).S("TITLE").S("v").B('N').B(1).B(1).B(0).B(0).S("dat").S("RUN").B(0);
  for (int i = 0; i < 6; ++i) h.S("");
  h.S("E").S("M").B(1);
  // Screen record.
  h.I(4).I(3).B(2).S("SECTION").B(1);
  h.S("A1").B(2);
  for (int i = 0; i < 9; ++i) h.S("").B(0);
  h.S("").S("CaseS 12");
  h.S("MAIN SCREEN").B(0).B(1);
  h.S("\xD5nits").B(5).B(2);
  h.S("").B(7).B(7);  // an unused slot, whatever its place
  for (int i = 0; i < 7; ++i) h.S("").B(0).B(0);
  h.B(1).Raw(20, 0x11);
  h.I(1);
  // Field 1.
  h.S("Length").B(0x80 | 8).R(10).R(1).R(3).R(-1).R(9).R(2).R(2).R(1);
  h.S("ft").S("m").S("5").B(2);
  const int32_t choicesL = h.Position();
  h.L(0).S("YES").S("NO").B(40).B(5).S("Prompt one");
  const int32_t help1L = h.Position();
  h.L(0);
  // Field 2: no choices.
  h.S("Name").B(12);
  for (int i = 0; i < 8; ++i) h.R(0);
  h.S("").S("").S("").B(0);
  const int32_t choices2L = h.Position();
  h.L(0).B(40).B(6).S("");
  const int32_t help2L = h.Position();
  h.L(0);
  // The texts read on demand, where the writer puts them.
  CurrentFile f;
  f.choicesAt = h.Position();
  h.S("Ye\xF3please").S("No");
  f.help1At = h.Position();
  h.S("How long").S("it is").S("").S("").S("").S("end");
  f.help2At = h.Position();
  for (int i = 0; i < 6; ++i) h.S("name help " + std::to_string(i + 1));
  h.PatchL(choicesL, f.choicesAt - kBase);
  h.PatchL(help1L, f.help1At - kBase);
  h.PatchL(choices2L, f.help2At - kBase);  // no descriptions: where they would begin
  h.PatchL(help2L, f.help2At - kBase);
  f.bytes = h.bytes;
  return f;
}

TEST(DescriptionFormat, CurrentLayoutLoadsEveryMember) {
  const CurrentFile file = CurrentLayoutFile();
  auto reader = ReaderOn(file.bytes);
  platform::HeapBudget heap;
  auto loaded = LoadDescription(*reader, heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  const ProgramDescription& d = loaded.Value();
  ASSERT_EQ(d.screens.size(), 1u);
  const ScreenDef& s = d.screens[0];
  EXPECT_EQ(s.screenNumber, 1);
  EXPECT_EQ(s.maxPages, 4);
  EXPECT_EQ(s.maxAlternatives, 3);
  EXPECT_EQ(d.maxAlternativeLimit, 3);
  EXPECT_EQ(s.fieldCount, 2);
  EXPECT_EQ(s.sectionName, "SECTION");
  EXPECT_EQ(d.sectionCount, 1);  // a name on screen 1 opens no second section
  EXPECT_EQ(d.sections[0], (Section{1, 1}));
  EXPECT_EQ(s.interleavePages, 1);
  EXPECT_EQ(s.cardIds[0], "A1");
  EXPECT_EQ(s.cardFieldCounts[0], 2);
  EXPECT_EQ(s.alternativeLabel, "alt   ");
  EXPECT_EQ(s.pageLabel, "cases ");
  ASSERT_EQ(s.texts.size(), 2u);
  EXPECT_EQ(s.texts[0], (ScreenText{"MAIN SCREEN", 0, 1}));
  EXPECT_EQ(CentredColumn(s.texts[0]), 35);
  EXPECT_EQ(s.texts[1], (ScreenText{"U nits", 5, 2}));
  ASSERT_EQ(s.ruleCount, 1);
  RuleBytes rule;
  rule.fill(0x11);
  EXPECT_EQ(s.rules[0].ruleBytes, rule);
  EXPECT_EQ(s.shortInputCount, 1);

  const FieldDef& f = s.fields[0];
  EXPECT_EQ(f.name, "Length");
  EXPECT_EQ(f.Width(), 8);
  EXPECT_TRUE(f.Required());
  EXPECT_EQ(f.highLimit.ToDouble(), 10);
  EXPECT_EQ(f.lowLimit.ToDouble(), 1);
  EXPECT_EQ(f.highLimitMetric.ToDouble(), 3);
  EXPECT_EQ(f.lowLimitMetric.ToDouble(), -1);
  EXPECT_EQ(f.warningHigh.ToDouble(), 9);
  EXPECT_EQ(f.warningLow.ToDouble(), 2);
  EXPECT_EQ(f.warningHighMetric.ToDouble(), 2);
  EXPECT_EQ(f.warningLowMetric.ToDouble(), 1);
  EXPECT_EQ(f.unitsName, "ft");
  EXPECT_EQ(f.unitsNameMetric, "m");
  EXPECT_EQ(f.defaultValue, "5");
  ASSERT_EQ(f.choiceCount, 2);
  EXPECT_EQ(f.choices[0].code, "YES");
  EXPECT_EQ(f.choices[1].code, "NO");
  EXPECT_EQ(f.choicesOffset, file.choicesAt - 1);
  EXPECT_EQ(f.column, 40);
  EXPECT_EQ(f.row, 5);
  EXPECT_EQ(f.prompt, "Prompt one");
  EXPECT_EQ(f.helpOffset, file.help1At);
  EXPECT_FALSE(s.fields[1].Required());
  EXPECT_EQ(s.fields[1].helpOffset, file.help2At);

  auto choices = ReadChoiceDescriptions(*reader, d, f);
  ASSERT_TRUE(choices.Ok());
  ASSERT_EQ(choices.Value().size(), 2u);
  EXPECT_EQ(choices.Value()[0], "Yes please");
  EXPECT_EQ(choices.Value()[1], "No");
  auto help = ReadFieldHelp(*reader, s.fields[1]);
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[0], "name help 1");
  EXPECT_EQ(help.Value()[5], "name help 6");
  help = ReadFieldHelp(*reader, f);
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[1], "it is");
  EXPECT_EQ(help.Value()[5], "end");
}

TEST(DescriptionFormat, CurrentLayoutStoredFormWritesTheSameBytes) {
  const CurrentFile file = CurrentLayoutFile();
  auto reader = ReaderOn(file.bytes);
  auto image = inpc::ReadDescriptionImage(*reader);
  ASSERT_TRUE(image.Ok()) << image.Error().message;
  EXPECT_EQ(image.Value().screens[0].fields[0].choices[0].description, "Ye\xF3please");
  EXPECT_EQ(image.Value().screens[0].fields[0].help[5], "end");
  auto written = inpc::WriteDescription(image.Value());
  ASSERT_TRUE(written.Ok()) << written.Error().message;
  EXPECT_EQ(written.Value(), file.bytes);
}

struct EarlyFile {
  std::vector<uint8_t> bytes;
  std::array<int32_t, 6> helpAt{};  // by field number
};

// One screen of five fields, warning limits without metric values: four
// reals a field. Fields 2 and 3 share help through "_" references; field 5's
// sixth line is "_" packed with a blank, which is text.
EarlyFile EarlyLayoutFile() {
  HandBytes h;
  h.S("OLD PROGRAM").S("v1").B(0).B(0).B(1).B(0).B(0).S("old").S("RUN").B(0);
  for (int i = 0; i < 6; ++i) h.S("");
  h.I(1).I(1).B(5).S("").B(0);
  for (int i = 0; i < 10; ++i) h.S("").B(0);
  h.S("ALTERNATIVE").S("");
  h.S("EARLY").B(0).B(1);
  for (int i = 0; i < 9; ++i) h.S("").B(0).B(0);
  h.B(0);
  EarlyFile f;
  const std::string sixth[] = {"", "last of 1", "_1", "_2", "_9", "\xDF" "1"};
  for (int i = 1; i <= 5; ++i) {
    h.S("F" + std::to_string(i)).B(6).R(7).R(0).R(6).R(1).S("0");
    if (i == 1) {
      h.B(2).S("[MATS]").S("").S("B").S("B\xE5" "lue");
    } else {
      h.B(0);
    }
    h.B(30).B(static_cast<uint8_t>(i + 2)).S("");
    f.helpAt[static_cast<size_t>(i)] = h.Position();
    h.S("help of " + std::to_string(i));
    for (int line = 2; line <= 5; ++line) h.S("");
    h.S(sixth[i]);
  }
  h.B(0x1A).B(0).B(0);  // bytes after the last screen
  f.bytes = h.bytes;
  return f;
}

TEST(DescriptionFormat, EarlyLayoutLoadsEveryMember) {
  const EarlyFile file = EarlyLayoutFile();
  auto reader = ReaderOn(file.bytes);
  platform::HeapBudget heap;
  auto loaded = LoadDescription(*reader, heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  const ProgramDescription& d = loaded.Value();
  EXPECT_FALSE(d.IsCurrentLayout());
  EXPECT_EQ(d.title, "OLD PROGRAM");
  ASSERT_EQ(d.screenCount, 1);
  const ScreenDef& s = d.screens[0];
  EXPECT_EQ(s.shortInputCount, kAllFieldsShort);
  EXPECT_EQ(s.alternativeLabel, "altern");
  EXPECT_EQ(s.pageLabel, "page  ");
  ASSERT_EQ(s.fields.size(), 5u);
  const FieldDef& f1 = s.fields[0];
  EXPECT_EQ(f1.warningHigh.ToDouble(), 6);
  EXPECT_EQ(f1.warningLow.ToDouble(), 1);
  EXPECT_TRUE(f1.highLimitMetric.IsZero());
  EXPECT_TRUE(f1.unitsName.Empty());
  ASSERT_EQ(f1.choiceCount, 2);
  EXPECT_EQ(f1.choices[0].code, "[MATS]");
  EXPECT_EQ(f1.choices[1].code, "B");
  auto choices = ReadChoiceDescriptions(*reader, d, f1);
  ASSERT_TRUE(choices.Ok());
  ASSERT_EQ(choices.Value().size(), 2u);
  EXPECT_EQ(choices.Value()[0], "");
  EXPECT_EQ(choices.Value()[1], "Be lue");

  // Field 2 shares field 1's help, field 3 names field 2 and so reaches
  // field 1's as well; field 4 names a later field and keeps its own, and
  // so does field 5, whose line does not begin with "_" as stored.
  const int32_t expectedHelp[] = {file.helpAt[1], file.helpAt[1], file.helpAt[1], file.helpAt[4], file.helpAt[5]};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(s.fields[i].helpOffset, expectedHelp[i]) << "field " << i + 1;
  auto help = ReadFieldHelp(*reader, s.fields[2]);
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[0], "help of 1");
  EXPECT_EQ(help.Value()[5], "last of 1");
  help = ReadFieldHelp(*reader, s.fields[3]);
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[0], "help of 4");
  EXPECT_EQ(help.Value()[5], "_9");
  help = ReadFieldHelp(*reader, s.fields[4]);
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[0], "help of 5");
  EXPECT_EQ(help.Value()[5], "_ 1");
}

TEST(DescriptionFormat, EarlyLayoutStoredFormWritesTheSameBytes) {
  const EarlyFile file = EarlyLayoutFile();
  auto reader = ReaderOn(file.bytes);
  auto image = inpc::ReadDescriptionImage(*reader);
  ASSERT_TRUE(image.Ok()) << image.Error().message;
  EXPECT_EQ(image.Value().trailer, Bytes({0x1A, 0, 0}));
  EXPECT_EQ(image.Value().screens[0].fields[0].choices[1].description, "B\xE5" "lue");
  EXPECT_EQ(image.Value().screens[0].fields[1].help[5], "_1");
  auto written = inpc::WriteDescription(image.Value());
  ASSERT_TRUE(written.Ok()) << written.Error().message;
  EXPECT_EQ(written.Value(), file.bytes);
}

}  // namespace
}  // namespace description_test

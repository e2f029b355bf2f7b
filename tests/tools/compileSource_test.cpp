// The compiler over the sample family (every source compiles, loads, and
// comes back byte for byte through decompile and compile) and over broken
// sources (one message with file, line and member for each fault).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "inpc/compileSource.h"
#include "inpc/dumpDescription.h"
#include "inpc/inpcCommands.h"
#include "inpc/sourceTable.h"
#include "inpcTestFiles.h"
#include "text/numberText.h"

namespace inpc_test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SampleSources, CompileLoadAndComeBackByteForByte) {
  const auto sources = SampleSources();
  // Without a lower bound, an empty or wrong examples directory would let the loop below pass
  // without testing anything.
  ASSERT_GE(sources.size(), 6u);
  for (const auto& path : sources) {
    SCOPED_TRACE(path.filename().string());
    const auto bytes = inpc::CompileToBytes(ReadText(path), path.filename().string());
    const auto loaded = Load(bytes);
    // Value() is used only after this check. ASSERT leaves the whole test, so a sample that does
    // not load also ends the run for the samples after it.
    ASSERT_TRUE(loaded->description.Ok()) << loaded->description.Error().message;
    EXPECT_GE(loaded->description.Value().screens.size(), 2u);

    const std::string asRead(bytes.begin(), bytes.end());
    const auto source = inpc::DecompileBytes(asRead, "SAMPLE.INP");
    ASSERT_TRUE(source.Ok()) << source.Error().message;
    const auto again = inpc::CompileToBytes(source.Value(), "decompiled.toml");
    EXPECT_EQ(again, bytes) << source.Value();

    // ReadImage is a second way into the same bytes, used for the dump; the description loaded
    // above plays no part in it.
    const auto image = inpc::ReadImage(asRead, "SAMPLE.INP");
    ASSERT_TRUE(image.Ok());
    const std::string dump = inpc::DumpDescription(image.Value(), "SAMPLE.INP");
    EXPECT_NE(dump.find("SCREEN 2"), std::string::npos);
  }
}

// What the main sample promises the editor: sections, pages, alternatives,
// a member file, rules with a separator, short input, both unit systems.
TEST(SampleSources, MainSampleExercisesTheEditor) {
  const auto bytes = inpc::CompileToBytes(ReadText(ExamplesDir() + "/LOADS.toml"), "LOADS.toml");
  const auto loaded = Load(bytes);
  ASSERT_TRUE(loaded->description.Ok());
  const auto& d = loaded->description.Value();
  EXPECT_GE(d.sectionCount, 2);
  EXPECT_TRUE(d.hasMetricValues && d.hasWarningLimits);
  EXPECT_EQ(d.runProgram.View(), "DEMOCALC");
  bool pages = false, singleAlternative = false, member = false, separator = false, shortInput = false, splitCards = false;
  for (const auto& s : d.screens) {
    pages |= s.maxPages > 1;
    singleAlternative |= s.maxAlternatives == 1 && &s != &d.screens.front();
    shortInput |= s.shortInputCount < s.fieldCount;
    splitCards |= s.cardFieldCounts[1] > 0;
    for (const auto& r : s.rules) separator |= r.ruleBytes == description::RuleBytes{};
    for (const auto& f : s.fields) {
      member |= f.choiceCount == 1 && f.choices[0].code.At(0) == '[';
      const auto help = description::ReadFieldHelp(*loaded->reader, f);
      ASSERT_TRUE(help.Ok());
      EXPECT_FALSE(help.Value()[0].Empty()) << "no help for " << f.name;
      if (f.Required()) {
        EXPECT_FALSE(f.defaultValue.empty()) << f.name << " is required but has no default";
      }
    }
  }
  EXPECT_TRUE(pages && singleAlternative && member && separator && shortInput && splitCards);
}

// A new page of each screen holds the defaults; they must pass what the
// check before a run tests (limits in English units, choices, required
// fields, rules) and stand on the screen, so that the samples run as they come.
bool RuleMet(const description::InputRule& rule, const description::ScreenDef& s) {
  for (size_t f = 0; f < s.fields.size() && f < 80; ++f) {
    const int mark = (rule.ruleBytes[f / 4] >> (6 - 2 * (f % 4))) & 3;
    const bool filled = !s.fields[f].defaultValue.empty();
    if ((mark & 2) && !filled) return false;
    if (mark == 1 && filled) return false;
  }
  return true;
}

// Looks only at the marks of fields the screen has. A rule that marks nothing but fields beyond
// them counts as a separator here, although its bytes are not all zero.
bool IsSeparator(const description::InputRule& rule, const description::ScreenDef& s) {
  for (size_t f = 0; f < s.fields.size() && f < 80; ++f) {
    if ((rule.ruleBytes[f / 4] >> (6 - 2 * (f % 4))) & 3) return false;
  }
  return true;
}

TEST(SampleSources, DefaultsPassTheChecksAndFitTheScreen) {
  for (const auto& path : SampleSources()) {
    SCOPED_TRACE(path.filename().string());
    const auto loaded = Load(inpc::CompileToBytes(ReadText(path), path.filename().string()));
    ASSERT_TRUE(loaded->description.Ok());
    // The start menu's description box holds a line from column 3 to 79.
    for (const auto& line : loaded->description.Value().descriptionLines) EXPECT_LE(line.Length(), 77u) << line.Str();
    for (const auto& s : loaded->description.Value().screens) {
      for (const auto& f : s.fields) {
        SCOPED_TRACE("screen " + std::to_string(s.screenNumber) + ", " + f.name);
        const std::string value(f.defaultValue);
        EXPECT_GE(f.column - static_cast<int>(f.name.size()) - 3, 1) << "the label starts left of column 1";
        EXPECT_LE(f.column + f.Width() - 1, 80);
        EXPECT_GE(f.row, 5);
        EXPECT_LE(f.row, 22);
        EXPECT_LE(value.size(), static_cast<size_t>(f.Width()));
        if (f.Required()) {
          EXPECT_FALSE(value.empty());
        }
        if (value.empty()) continue;
        if (!f.highLimit.IsZero() || !f.lowLimit.IsZero()) {
          const double v = text::TextToNumber(value).ToDouble();
          EXPECT_FALSE(text::TextToNumber(value) == text::InvalidNumber);
          EXPECT_GE(v, f.lowLimit.ToDouble());
          EXPECT_LE(v, f.highLimit.ToDouble());
        }
        const bool member = f.choiceCount == 1 && f.choices[0].code.At(0) == '[';
        if (f.choiceCount > 0 && !member) {
          bool found = false;
          for (const auto& c : f.choices) found |= c.code.View() == value;
          EXPECT_TRUE(found) << value << " is not a choice";
        }
      }
      // Every group of rules has a rule that the defaults meet.
      bool groupMet = false;
      for (size_t r = 0; r <= s.rules.size(); ++r) {
        if (r == s.rules.size() || IsSeparator(s.rules[r], s)) {
          if (!s.rules.empty()) {
            EXPECT_TRUE(groupMet) << "screen " << int(s.screenNumber) << ", the group before rule " << r + 1;
          }
          groupMet = false;
          continue;
        }
        groupMet |= RuleMet(s.rules[r], s);
      }
    }
  }
}

// One faulty source and what its error must say. The line counts from 1; member and message need
// only occur somewhere in the error's where and message, so an empty text there matches anything.
struct BadSource {
  const char* what;
  std::string source;
  uint32_t line;
  const char* member;   // in the message
  const char* message;  // in the message
};

const std::string kHeader = "[program]\ntitle = \"T\"\n";
const std::string kScreen = "[[screen]]\n";
// No row is given, which is an error of its own in the whole-description checks. Cases built on
// this field therefore also expect their own fault to be reported ahead of that one.
const std::string kField = "[[screen.field]]\nname = \"F\"\nwidth = 4\n";

// Fields on rows of their own, as a screen can show them.
std::string Fields(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kField + "column = 10\nrow = " + std::to_string(5 + i % 18) + "\n";
  return s;
}

TEST(CompileErrors, NameFileLineAndMember) {
  const std::vector<BadSource> cases = {
      {"text over capacity", "[program]\ntitle = \"" + std::string(65, 'A') + "\"\n" + kScreen, 2, "program, title",
       "65 characters is over the capacity of 64"},
      {"width over 127", kHeader + kScreen + "[[screen.field]]\nname = \"Area\"\nwidth = 130\n", 6,
       "screen 1, field 1 (Area), width", "outside the range 0 to 127"},
      {"more than 125 fields", kHeader + kScreen + Fields(126), 3 + 5 * 125 + 1, "screen 1, field",
       "126 fields are more than a screen holds (125)"},
      {"rule above field 80", kHeader + kScreen + "[[screen.rule]]\nrequire = [2, 90]\n" + Fields(2), 5,
       "screen 1, rule 1, require", "field 90 is above 80"},
      {"rule beyond the fields", kHeader + kScreen + "[[screen.rule]]\nexclude = [3]\n" + Fields(2), 5,
       "screen 1, rule 1, exclude", "the screen has 2 fields"},
      {"required and excluded", kHeader + kScreen + "[[screen.rule]]\nrequire = [1]\nexclude = [1]\n" + Fields(2), 6,
       "exclude", "both required and excluded"},
      {"seven sections",
       kHeader + "[[screen]]\nsection = \"A\"\n[[screen]]\nsection = \"B\"\n[[screen]]\nsection = \"C\"\n"
                 "[[screen]]\nsection = \"D\"\n[[screen]]\nsection = \"E\"\n[[screen]]\nsection = \"F\"\n"
                 "[[screen]]\nsection = \"G\"\n",
       16, "screen 7, section", "at most 6 sections"},
      {"help of a later field", kHeader + kScreen + kField + "sameHelpAs = 2\n" + kField, 7,
       "screen 1, field 1 (F), sameHelpAs", "not an earlier field"},
      {"early help line naming a later field",
       "[program]\nlayout = \"early\"\n" + kScreen + kField + kField + "help = [\"\", \"\", \"\", \"\", \"\", \"_4\"]\n", 10,
       "field 2 (F), help line 6", "not an earlier field"},
      {"metric limit without metric values", kHeader + kScreen + kField + "highMetric = 5\n", 7, "highMetric",
       "metricValues = true"},
      {"units in the early layout", "[program]\nlayout = \"early\"\n" + kScreen + kField + "units = \"ft\"\n", 7, "units",
       "early layout"},
      {"misspelt key", kHeader + kScreen + kField + "hihg = 5\n", 7, "screen 1, field 1 (F), hihg",
       "unknown member; allowed here: name, width"},
      {"wrong type", kHeader + kScreen + kField + "row = \"5\"\n", 7, "row", "must be a whole number 0 to 255"},
      {"high character inside a text", kHeader + kScreen + "[[screen.field]]\nname = \"\xC2\xB0" "F\"\n", 5, "name",
       "can only be the last of a text"},
      {"character outside the code page", kHeader + kScreen + "[[screen.field]]\nname = \"\xE2\x82\xAC\"\n", 5, "name",
       "not in code page 437"},
      {"number beyond a six-byte real", kHeader + kScreen + kField + "high = 1e39\n", 7, "high", "outside the range"},
      {"TOML syntax", kHeader + "title = \n", 3, "", ""},
      {"no screens", kHeader, 1, "", "at least one [[screen]]"},
      {"member file and choices", kHeader + kScreen + kField + "memberFile = \"W\"\nchoices = []\n", 7, "memberFile",
       "not both"},
      {"default that ends the file for its reader", kHeader + kScreen + kField + "default = \"A\\u001AB\"\n", 7,
       "screen 1, field 1 (F), default", "holds the end-of-file byte 0x1A at position 2"},
      {"default holding a slash", kHeader + kScreen + kField + "default = \"MAIN/OFFICE\"\n", 7, "default",
       "holds \"/\" at position 5"},
      {"default holding a line end", kHeader + kScreen + kField + "default = \"A\\r\\nB\"\n", 7, "default",
       "holds a carriage return"},
      {"stored default holding a line feed", kHeader + kScreen + kField + "default = { bytes = \"41 0A 42\" }\n", 7,
       "default", "holds a line feed"},
      {"choice code holding a slash", kHeader + kScreen + kField + "choices = [{ code = \"A/B\" }]\n", 7,
       "field 1 (F), choice 1, code", "would break its card"},
      {"number in quotes", kHeader + kScreen + kField + "high = \"100\"\n", 7, "high",
       "write the number without quotes: high = 100"},
      {"text for a number", kHeader + kScreen + kField + "high = \"ten\"\n", 7, "high", "\"ten\" is not a number"},
      {"quote left open", kHeader + kScreen + "[[screen.field]]\nname = \"Area\nwidth = 4\n", 5, "",
       "no closing quote on its line"},
      {"three quotes left open", kHeader + kScreen + kField + "prompt = \"\"\"Enter\nthe area\n", 7, "",
       "no closing quotes before the end of the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      inpc::CompileToBytes(c.source, "BAD.toml");
      ADD_FAILURE() << "compiled";
    } catch (const inpc::SourceFailure& f) {
      EXPECT_EQ(f.error.file, "BAD.toml");
      EXPECT_EQ(f.error.line, c.line) << f.error.Text();
      EXPECT_NE(f.error.where.find(c.member), std::string::npos) << f.error.Text();
      EXPECT_NE(f.error.message.find(c.message), std::string::npos) << f.error.Text();
      EXPECT_EQ(f.error.Text().rfind("BAD.toml:" + std::to_string(c.line) + ":", 0), 0u) << f.error.Text();
    }
  }
}

uint32_t LineOf(const std::string& source, const std::string& marker) {
  const size_t at = source.rfind(marker);
  EXPECT_NE(at, std::string::npos) << marker;
  return static_cast<uint32_t>(std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
}

// What a description cannot use, checked over the whole of it: errors stop
// the compile at their member, warnings (kept for older descriptions) let it
// go on and are handed back.
TEST(AuthoringChecks, ErrorsAndWarningsNameTheFieldAndItsLine) {
  struct Case {
    const char* what;
    std::string source;
    std::string marker;  // the text on the line the message names
    const char* member;
    const char* message;
    bool error;
  };
  const std::string header = "[program]\ntitle = \"T\"\nmetricValues = true\nwarningLimits = true\n";
  const std::string field = "[[screen.field]]\nname = \"Area\"\nwidth = 4\ncolumn = 10\nrow = 5\n";
  const std::string other = "[[screen.field]]\nname = \"Depth\"\nwidth = 4\ncolumn = 10\n";
  const std::string one = header + kScreen + field;
  const std::string second = one + "[[screen]]\n";
  const std::vector<Case> cases = {
      {"low above high", one + "high = 5\nlow = 9\n", "low = 9", "field 1 (Area), low", "low 9 is above high 5", true},
      {"metric low above high", one + "highMetric = 1\nlowMetric = 2.5\n", "lowMetric", "lowMetric",
       "lowMetric 2.5 is above highMetric 1", true},
      {"warning low above high", one + "warningHigh = 1\nwarningLow = 3\n", "warningLow", "warningLow",
       "warningLow 3 is above warningHigh 1", true},
      {"metric warning low above high", one + "warningHighMetric = -4\nwarningLowMetric = -3\n", "warningLowMetric",
       "warningLowMetric", "is above warningHighMetric -4", true},
      {"row on the message line", header + kScreen + other + "row = 23\n", "row = 23", "field 1 (Depth), row",
       "row 23 is below the field rows", true},
      {"no row", header + kScreen + other, "[[screen.field]]", "field 1 (Depth), row", "row 0 is off the screen", true},
      {"value past column 80", header + kScreen + "[[screen.field]]\nname = \"Area\"\nwidth = 4\nrow = 6\ncolumn = 78\n",
       "column = 78", "column", "it runs to column 81", true},
      {"two fields on one cell", one + "[[screen.field]]\nname = \"Depth\"\nwidth = 4\nrow = 5\ncolumn = 13\n", "column = 13", "field 2 (Depth), column",
       "shares row 5, column 13 with field 1 (Area)", true},
      {"cards carry more fields than the screen has", second + "cards = [{ id = \"B1\", fields = 1 }, { id = \"B2\", fields = 1 }]\n" + field,
       "cards", "screen 2, card 2, fields", "cards 1 to 2 carry 2 fields, but the screen has 1", true},
      {"card id beginning with a section name", second + "section = \"B\"\ncards = [{ id = \"B1\", fields = 1 }]\n" + field,
       "cards", "screen 2, card 1, id", "lines of card \"B1\" begin with the section name \"B\" of screen 2", true},
      {"card id equal to a section name", one + "[[screen]]\nsection = \"WALLS\"\n[[screen]]\ncards = [{ id = \"WALLS\", fields = 1 }]\n" + field,
       "cards", "screen 3, card 1, id", "section name \"WALLS\" of screen 2", true},
      {"default not a choice", one + "default = \"C\"\nchoices = [{ code = \"A\" }, { code = \"B\" }]\n", "default",
       "field 1 (Area), default", "\"C\" is not one of the choices (A, B)", false},
      {"default outside the limits", one + "high = 10\nlow = 1\ndefault = \"0\"\n", "default", "default",
       "\"0\" is outside the limits 1 to 10", false},
      {"default outside the metric limits", one + "high = 100\nlow = 1\nhighMetric = 10\nlowMetric = 1\ndefault = \"50\"\n",
       "default", "field 1 (Area), default", "\"50\" is outside the metric limits 1 to 10", false},
      {"default not a number", one + "high = 10\ndefault = \"X\"\n", "default", "default",
       "\"X\" is not a number, and the field takes 0 to 10", false},
      {"row in the screen header", header + kScreen + other + "row = 3\n", "row = 3", "row",
       "row 3 is in the screen header", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t line = LineOf(c.source, c.marker);
    std::vector<inpc::SourceError> warnings;
    try {
      inpc::CompileToBytes(c.source, "NEW.toml", inpc::CompileOptions{false, &warnings});
      ASSERT_FALSE(c.error) << "compiled";
      ASSERT_EQ(warnings.size(), 1u);
      const inpc::SourceError& w = warnings.front();
      EXPECT_EQ(w.line, line) << w.Text();
      EXPECT_NE(w.where.find(c.member), std::string::npos) << w.Text();
      EXPECT_NE(w.message.find(c.message), std::string::npos) << w.Text();
    } catch (const inpc::SourceFailure& f) {
      ASSERT_TRUE(c.error) << f.error.Text();
      EXPECT_EQ(f.error.line, line) << f.error.Text();
      EXPECT_NE(f.error.where.find(c.member), std::string::npos) << f.error.Text();
      EXPECT_NE(f.error.message.find(c.message), std::string::npos) << f.error.Text();
      EXPECT_EQ(f.error.Text().rfind("NEW.toml:" + std::to_string(line) + ":", 0), 0u) << f.error.Text();
    }
  }
}

// What the checks leave alone: a default in small letters for a capital
// code (the editor takes values in capitals), a member file's codes, a
// text default of a field without limits, screen 1's cards, fields side by
// side, and a default outside the metric limits of a description whose
// defaults are English values.
TEST(AuthoringChecks, UsableDescriptionsPassWithoutWarnings) {
  const std::string source = kHeader + "[[screen]]\ncards = [{ id = \"T\", fields = 9 }]\n" +
                             "[[screen.field]]\nname = \"Kind\"\nwidth = 2\ncolumn = 10\nrow = 5\ndefault = \"a\"\n"
                             "choices = [{ code = \"A\" }]\n"
                             "[[screen.field]]\nname = \"Wall\"\nwidth = 8\ncolumn = 12\nrow = 5\ndefault = \"BRICK\"\n"
                             "memberFile = \"WALLS\"\n"
                             "[[screen.field]]\nname = \"Note\"\nwidth = 30\ncolumn = 51\nrow = 22\ndefault = \"none\"\n"
                             "[[screen]]\ncards = [{ id = \"Z1\", fields = 1 }]\n"
                             "[[screen.field]]\nname = \"Area\"\nwidth = 4\ncolumn = 77\nrow = 5\nhigh = 9\nlow = 9\n"
                             "default = \"9\"\n";
  // A description whose defaults are English values, said so in the source.
  const std::string english = "[program]\ntitle = \"T\"\nmetricValues = true\nenglishDefaults = true\n" + kScreen +
                              "[[screen.field]]\nname = \"Area\"\nwidth = 4\ncolumn = 10\nrow = 5\nhigh = 100\nlow = 1\n"
                              "highMetric = 10\nlowMetric = 1\ndefault = \"50\"\n";
  for (const auto& [name, text] : {std::pair{"GOOD.toml", source}, std::pair{"ENGLISH.toml", english}}) {
    std::vector<inpc::SourceError> warnings;
    EXPECT_NO_THROW(inpc::CompileToBytes(text, name, inpc::CompileOptions{false, &warnings})) << name;
    for (const auto& w : warnings) ADD_FAILURE() << name << ": " << w.Text();
  }
}

TEST(CompileErrors, EarlyOptionRefusesWhatOnlyTheCurrentLayoutStores) {
  // shortInput has to come before the fields, or it would belong to the last of them.
  const std::string source = kHeader + kScreen + "shortInput = 2\n" + Fields(2);
  // Compiling the same source without the option first shows that nothing else is wrong with it,
  // since the next line accepts a SourceFailure of any kind.
  EXPECT_NO_THROW(inpc::CompileToBytes(source, "S.toml"));
  EXPECT_THROW(inpc::CompileToBytes(source, "S.toml", inpc::CompileOptions{true}), inpc::SourceFailure);
}

// The early layout reads its sixth help lines without unpacking them: "_"
// and a blank are one packed byte, so such a line is text, whatever follows.
TEST(EarlyHelpReferences, CompileDumpAndLoadReadThemAlike) {
  std::string source = "[program]\nlayout = \"early\"\n" + kScreen;
  // Only the last of these, with the digit right after the underscore, refers to another field;
  // the others are empty or plain text.
  const char* sixth[] = {"", "_ see field 1", "_ 1", "_1"};
  for (int i = 1; i <= 4; ++i) {
    source += "[[screen.field]]\nname = \"F" + std::to_string(i) + "\"\nwidth = 4\ncolumn = 10\nrow = " +
              std::to_string(4 + i) + "\nhelp = [\"help of " +
              std::to_string(i) + "\", \"\", \"\", \"\", \"\", \"" + sixth[i - 1] + "\"]\n";
  }
  const auto bytes = inpc::CompileToBytes(source, "EARLY.toml");
  const auto loaded = Load(bytes);
  ASSERT_TRUE(loaded->description.Ok()) << loaded->description.Error().message;
  const auto& fields = loaded->description.Value().screens[0].fields;
  // Field 4 borrows the help of field 1, so its own "help of 4" must not appear; fields 2 and 3
  // keep theirs.
  const char* firstLine[] = {"help of 1", "help of 2", "help of 3", "help of 1"};
  for (size_t i = 0; i < 4; ++i) {
    const auto help = description::ReadFieldHelp(*loaded->reader, fields[i]);
    ASSERT_TRUE(help.Ok());
    EXPECT_EQ(help.Value()[0].Str(), firstLine[i]) << "field " << i + 1;
  }
  const auto image = inpc::ReadImage(std::string(bytes.begin(), bytes.end()), "EARLY.INP");
  ASSERT_TRUE(image.Ok());
  const std::string dump = inpc::DumpDescription(image.Value(), "EARLY.INP");
  const size_t shared = dump.find("the help of field 1");
  ASSERT_NE(shared, std::string::npos) << dump;
  // The first and the last find meet at the same place, so the phrase occurs exactly once.
  EXPECT_EQ(shared, dump.rfind("the help of field 1")) << dump;  // field 4 alone
  // The sixth line of field 3 is printed as ordinary help text.
  EXPECT_NE(dump.find("| _ 1"), std::string::npos) << dump;
}

}  // namespace
}  // namespace inpc_test

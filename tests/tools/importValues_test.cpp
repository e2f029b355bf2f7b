// inpc import's CSV reader on several threads: the same values and the same
// problems, at the same lines and in the same order, as one walk gives, with
// rows of every kind falling on either side of where the runs are cut.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "inpc/dataFileCheck.h"
#include "inpc/importValues.h"
#include "inpc/inpcCommands.h"
#include "inpcTestFiles.h"

namespace inpc_test {
namespace {

std::unique_ptr<inpc::CheckedProgram> LoadsProgram() {
  std::ifstream in(ExamplesDir() + "/LOADS.toml");
  std::stringstream source;
  source << in.rdbuf();
  const std::vector<uint8_t> bytes = inpc::CompileToBytes(source.str(), "LOADS.toml");
  auto loaded = inpc::LoadCheckedProgram(std::string(bytes.begin(), bytes.end()), "LOADS.INP");
  EXPECT_TRUE(loaded.Ok());
  return std::move(loaded).Value();
}

// Every page of the walls (5 cases of 30, 6 fields) and of the windows
// (5 of 40, 8 fields), some fields by name: far more than one run's bytes.
std::string Rows(const std::string& lineEnd) {
  std::string rows;
  for (int a = 1; a <= 5; ++a)
    for (int p = 1; p <= 30; ++p)
      for (int f = 1; f <= 6; ++f)
        rows += "4,EXTERIOR WALLS," + std::to_string(a) + "," + std::to_string(p) + "," + std::to_string(f) + ",,W" +
                std::to_string(a * 1000 + p * 10 + f) + "," + lineEnd;
  for (int a = 1; a <= 5; ++a)
    for (int p = 1; p <= 40; ++p) {
      rows += "5,," + std::to_string(a) + "," + std::to_string(p) + ",,window DESCRIPTION, G" + std::to_string(p) + " ," +
              lineEnd;
      for (int f = 2; f <= 8; ++f)
        rows += "5,," + std::to_string(a) + "," + std::to_string(p) + "," + std::to_string(f) + ",," + std::to_string(f) +
                lineEnd;
    }
  return rows;
}

TEST(ImportValuesTest, CsvOnThreadsIsOneWalk) {
  const auto program = LoadsProgram();
  struct Case {
    const char* name;
    std::string lineEnd;
    std::string inserted;  // rows put in at a third and again at two thirds of the rows
    bool problems;
  };
  const std::vector<Case> cases = {
      {"clean, CR LF", "\r\n", "", false},
      {"clean, LF", "\n", "", false},
      {"lone CR ends a record too", "\r", "", false},
      {"blank rows", "\r\n", "\r\n   \r\n,\r\n", true},
      {"the unit system twice", "\n", "0,,,,,unit system,SI Metric,\n", false},
      {"a wrong screen 0", "\n", "0,,,,,height,3,\n", true},
      {"screen not a number", "\r\n", "x,,1,1,1,,v,\r\n", true},
      {"unknown screen, told once", "\r\n", "99,,1,1,1,,v,\r\n", true},
      {"no screen", "\r\n", ",,1,1,1,,v,\r\n", true},
      {"alternative beyond", "\r\n", "4,,6,1,1,,v,\r\n", true},
      {"page 0, a page or an alternative not a number", "\r\n",
       "4,,1,0,1,,v,\r\nz,,1,p,1,,v,\r\n4,,1,p,1,,v,\r\n4,,one,1,1,,v,\r\n", true},
      {"field 0, beyond, not a number", "\r\n", "4,,1,1,0,,v,\r\n4,,1,1,9,,v,\r\n4,,1,1,f,,v,\r\n", true},
      {"unknown name and none", "\r\n", "4,,1,1,,Width,v,\r\n4,,1,1,,,v,\r\n", true},
      {"values that cannot stand", "\r\n",
       "4,,2,2,1,,a/b,\r\n4,,2,3,1,," + std::string(81, 'x') + ",\r\n4,,2,4,1,,\xE2\x82\xAC,\r\n4,,2,5,1,,\xC3\xA9,\r\n", true},
      {"short rows", "\n", "4\n4,,1\n", true},
      // One walk takes over at the run of the first quote.
      {"quoted fields", "\r\n", "4,,3,1,1,,\"a, \"\"b\"\"\r\nc\",\r\nx,,1,1,1,,v,\r\n", true},
      {"a quote that does not close", "\r\n", "4,,3,2,1,,\"open\r\n", true},
      {"a quote inside a field", "\r\n", "4,,3,2,1,,a\"b,\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string rows = Rows(c.lineEnd);
    const size_t third = rows.find(c.lineEnd, rows.size() / 3) + c.lineEnd.size();
    const size_t twoThirds = rows.find(c.lineEnd, rows.size() * 2 / 3) + c.lineEnd.size();
    const std::string text = "screen,title,alternative,page,field,name,value,units" + c.lineEnd + rows.substr(0, third) +
                             c.inserted + rows.substr(third, twoThirds - third) + c.inserted + rows.substr(twoThirds);
    const inpc::ImportedValues one = inpc::ImportValues(program->description, text, inpc::ImportFormat::kCsv, 1);
    ASSERT_EQ(one.problems.empty(), !c.problems);
    ASSERT_GE(one.values.screens.size(), 2u);
    for (const unsigned threads : {2u, 5u}) {
      const inpc::ImportedValues many = inpc::ImportValues(program->description, text, inpc::ImportFormat::kCsv, threads);
      EXPECT_EQ(many.problems, one.problems) << threads << " threads";
      EXPECT_TRUE(many.values == one.values) << threads << " threads";
    }
  }
}

// Pages whose rows stand in runs far apart, blank lines between them: what
// the threads place of one page in different runs is joined as one walk
// joins it, and what one walk would refuse is still refused.
TEST(ImportValuesTest, CsvPagesAcrossRunsAreOneWalks) {
  const auto program = LoadsProgram();
  const std::string blanks(12000, '\n');
  struct Case {
    const char* name;
    std::vector<std::string> parts;  // the rows, blank lines between
    bool problems;
  };
  const std::vector<Case> cases = {
      {"a page in three runs", {"4,1,1,1,,a", "4,1,1,3,,c", "4,1,1,2,,b"}, false},
      {"the unit system last", {"4,1,1,1,,a", "4,2,1,1,,b", "0,,,,unit system,si metric"}, false},
      {"a page that comes back", {"4,1,1,1,,a", "4,1,2,1,,b", "4,1,1,2,,c"}, false},
      {"a field given twice", {"4,1,1,1,,a", "4,1,1,2,,b", "4,1,1,1,,c"}, true},
      // And within one run.
      {"a page that comes back at once", {"4,1,1,1,,a\n4,1,2,1,,b\n4,1,1,2,,c"}, false},
      {"a field given twice at once", {"4,1,1,1,,a\n4,1,1,1,,b"}, true},
      {"an unknown unit system", {"4,1,1,1,,a", "0,,,,unit system,Imperial"}, true},
      {"a value too long", {"4,1,1,1,,a", "4,1,1,2,," + std::string(81, 'x')}, true},
      {"a case beyond", {"4,1,1,1,,a", "4,6,1,1,,b"}, true},
      {"a field beyond", {"4,1,1,1,,a", "4,1,1,9,,b"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = "screen,alternative,page,field,name,value\n";
    for (const std::string& part : c.parts) text += part + "\n" + blanks;
    const inpc::ImportedValues one = inpc::ImportValues(program->description, text, inpc::ImportFormat::kCsv, 1);
    ASSERT_EQ(one.problems.empty(), !c.problems);
    for (const unsigned threads : {2u, 5u}) {
      const inpc::ImportedValues many = inpc::ImportValues(program->description, text, inpc::ImportFormat::kCsv, threads);
      EXPECT_EQ(many.problems, one.problems) << threads << " threads";
      EXPECT_TRUE(many.values == one.values) << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace inpc_test

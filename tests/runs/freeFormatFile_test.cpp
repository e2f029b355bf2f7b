// The free-format records and the commands of a run.
#include "runs/freeFormatFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "runs/runCommands.h"
#include "support/rootBlockFixture.h"
#include "support/temporaryDirectory.h"
#include "support/testMachine.h"

namespace runs {
namespace {

description::FieldDef Numeric(int width) {
  description::FieldDef f;
  f.widthAndRequired = static_cast<uint8_t>(width);
  f.highLimit = text::Real6::Of(1000);
  return f;
}

description::FieldDef Textual(int width) {
  description::FieldDef f;
  f.widthAndRequired = static_cast<uint8_t>(width);
  return f;
}

// Formats one record from the given fields. Values go in from index 1, as fields are numbered from
// 1, and a field without a value stays empty. The count is taken from screen.fields because the
// parameter has been moved from by then.
std::string Record(std::vector<description::FieldDef> fields, std::vector<std::string> values) {
  description::ScreenDef screen;
  screen.fields = std::move(fields);
  screen.fieldCount = static_cast<uint8_t>(screen.fields.size());
  data::ValueBuffer buffer{};
  for (size_t i = 0; i < values.size(); ++i) buffer[i + 1] = values[i];
  return FreeFormatRecord(screen, buffer);
}

// The expected texts fix the layout: numbers stand at the right and short texts at the left of 8
// characters, whatever the field's own width. "12.5" gets 4 blanks in front, "ABC" 5 behind. A
// text field of width 20 is written without padding and ends its line, so a field after it starts
// a new one.
TEST(FreeFormatRecord, ColumnsAndLineEnds) {
  struct Case {
    std::vector<description::FieldDef> fields;
    std::vector<std::string> values;
    std::string expected;
  };
  const Case cases[] = {
      {{Numeric(6)}, {"12.5"}, "    12.5\r\n"},
      {{Numeric(10)}, {"1234567890"}, "1234567890\r\n"},  // a long number is written whole
      {{Textual(6)}, {"ABC"}, "ABC     \r\n"},
      {{Textual(8)}, {"ABCDEFGHIJ"}, "ABCDEFGH\r\n"},      // cut to the column
      {{Numeric(6), Textual(20)}, {"7", "WIDE TEXT"}, "       7WIDE TEXT\r\n"},  // no empty line after
      {{Textual(20), Numeric(4)}, {"FIRST", "3"}, "FIRST\r\n       3\r\n"},
      {{Numeric(4), Textual(4)}, {}, std::string(16, ' ') + "\r\n"},  // the empty record
  };
  for (const Case& c : cases) EXPECT_EQ(Record(c.fields, c.values), c.expected) << c.expected;
}

// A description of four screens, each allowing two alternatives: screen 1
// with the file name, a title and a number; screen 2 of two pages; screen 3
// whose second alternative was deleted; screen 4 of one wide text field.
struct FreeFormatFileTest : ::testing::Test {
  testing_support::TemporaryDirectory drive{"zerudaro-freeformat"};
  testing_support::TestMachine test;
  description::ProgramDescription description;
  options::ProgramOptions options;
  // Needs the machine's memory, so it must stay declared after test. The input data comes last and
  // is thus destroyed first, before what it was built from.
  root::RootBlock root = testing_support::RootBlockIn(test.machine.rootMemory);
  std::unique_ptr<data::InputData> data;

  void SetUp() override {
    root.Set(root::RootBlock::dataFileName, "C:\\DATA\\JOB");
    root.Set(root::RootBlock::dataDirectory, "C:\\DATA");
    std::filesystem::create_directory(drive / "DATA");
    // Maps drive C: to the temporary directory, so that C:\DATA\JOB.FRE is the file Written reads
    // back.
    test.machine.files =
        platform::DosFileSystem(platform::ParseDriveMap("C=" + drive.Path()).Value());
    const std::vector<std::vector<description::FieldDef>> screens = {
        {Textual(40), Textual(20), Numeric(6)},
        {Numeric(6), Textual(6)},
        {Textual(6), Numeric(8)},
        {Textual(20)},
    };
    for (size_t i = 0; i < screens.size(); ++i) {
      description::ScreenDef screen;
      screen.screenNumber = static_cast<uint8_t>(i + 1);
      screen.fields = screens[i];
      screen.fieldCount = static_cast<uint8_t>(screen.fields.size());
      screen.maxPages = 5;
      screen.maxAlternatives = 2;
      description.screens.push_back(std::move(screen));
    }
    description.screenCount = 4;
    description.sections[0] = description::Section{1, 4};
    description.maxAlternativeLimit = 9;
    // The description must be complete by now, as the input data is built from it. The second
    // alternatives have to exist before Set fills them, because Set uses the result of
    // AlternativeAt directly.
    data = std::make_unique<data::InputData>(description, test.machine.heap, options, root);
    data::ResetAllData(*data, false);
    data::AddAlternative(*data, false, false);
    Set(1, 1, 1, {"C:\\DATA\\JOB", "TITLE", "12"});
    Set(2, 1, 1, {"1.5", "AB"});
    Set(2, 1, 2, {"2", "CD"});
    Set(2, 2, 1, {"3", "EF"});
    Set(3, 1, 1, {"X", "7"});
    Set(3, 2, 1, {"Y", "8"});
    data::AlternativeAt(*data, 3, 2)->inUse = 0;  // still written
    Set(4, 1, 1, {"WIDE ONE"});
    Set(4, 2, 1, {"WIDE TWO"});
  }

  // The values of page p of alternative a of a screen, from field 1.
  void Set(int screen, int a, int p, const std::vector<std::string>& values) {
    data::Alternative& alternative = *data::AlternativeAt(*data, screen, a);
    // Appends pages behind the last one until page p exists; the count is read again each time, so
    // the loop ends only because AddPage really adds one.
    while (alternative.PageCount() < p) {
      int last = alternative.PageCount();
      data::AddPage(*data, screen, alternative, last, false, false);
    }
    // Starts from an empty buffer, so fields without a given value are packed as empty.
    data::ValueBuffer buffer{};
    for (size_t i = 0; i < values.size(); ++i) buffer[i + 1] = values[i];
    data::PackPage(*data, data::ScreenOf(*data, screen).fieldCount, *data::PageAt(alternative, p), buffer);
  }

  std::string Written() const {
    // Binary mode keeps the carriage returns and the closing 0x1A as written. A file that cannot
    // be opened reads as an empty text.
    std::ifstream in(drive / "DATA/JOB.FRE", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Screen 1 a value to a line, then for each alternative the records of every
// screen in page order; a "V" file adds an empty record after each screen
// from screen 3 on.
TEST_F(FreeFormatFileTest, WholeFileInOrder) {
  struct Case {
    char kind;
    bool metric;
    std::string expected;
  };
  // Screen 3 has two 8-character columns, so its empty record is 16 blanks; screen 4 has one wide
  // text, which leaves just the line end.
  const std::string empty3 = std::string(16, ' ') + "\r\n", empty4 = "\r\n";
  // Screen 2 gives two lines here, one for each page, and screen 3 one.
  const std::string alternative1 = "     1.5AB      \r\n"
                                   "       2CD      \r\n"
                                   "X              7\r\n";
  const std::string alternative2 = "       3EF      \r\n"
                                   "Y              8\r\n";
  // Neither file holds the file name from field 1 of screen 1. Both close with 0x1A, the DOS
  // end-of-file character.
  const Case cases[] = {
      {'V', false,
       "TITLE\r\n12\r\n" + alternative1 + empty3 + "WIDE ONE\r\n" + empty4 + alternative2 + empty3 +
           "WIDE TWO\r\n" + empty4 + "\x1A"},
      {'Y', true, "TITLE\r\n12/S\r\n" + alternative1 + "WIDE ONE\r\n" + alternative2 + "WIDE TWO\r\n\x1A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The kind is changed after the input data was built, and the writer gets no description of
    // its own, so it must see the change through data.
    description.freeFormatKind = static_cast<uint8_t>(c.kind);
    ASSERT_TRUE(WriteFreeFormatFile(*data, test.machine.files, c.metric));
    // The second case writes the same file again, so this also shows that the earlier content is
    // replaced.
    EXPECT_EQ(Written(), c.expected);
  }
}

TEST_F(FreeFormatFileTest, FileThatCannotBeCreatedIsAFailure) {
  // This removes only an empty directory, which holds here because SetUp writes no file into it.
  std::filesystem::remove(drive / "DATA");
  description.freeFormatKind = 'V';
  EXPECT_FALSE(WriteFreeFormatFile(*data, test.machine.files, false));
}

TEST(RunCommands, ArgumentsAndEditorPath) {
  description::ProgramDescription d;
  d.dataExtension = "LDS";
  const auto job = data::DataFileName::AsGiven("C:\\DATA\\JOB", d.dataExtension.View());
  EXPECT_EQ(CalculationArgument(d, job), "C:\\DATA\\JOB.LDS");
  EXPECT_EQ(EditArgument(job), "C:\\DATA\\JOB.LDS");
  for (char kind : {'V', 'Y'}) {
    d.freeFormatKind = static_cast<uint8_t>(kind);
    EXPECT_EQ(CalculationArgument(d, job), "C:\\DATA\\JOB.FRE");
    EXPECT_EQ(EditArgument(job), "C:\\DATA\\JOB.LDS");
  }
  EXPECT_EQ(EditorPath("C:\\QEL"), "C:\\QEL\\SCRIBLET.COM");
  EXPECT_EQ(EditorPath(""), "\\SCRIBLET.COM");
  EXPECT_EQ(EditorPath("C:\\A-VERY-LONG\\HOME-DIRECTORY\\OF-THE-FAMILY").size(), kEditorPathCapacity);
}

}  // namespace
}  // namespace runs

// The free-format records and the commands of a run.
#include "runs/freeFormatFile.h"

#include <gtest/gtest.h>

#include "runs/runCommands.h"

namespace runs {
namespace {

description::FieldDef Numeric(int width) {
  description::FieldDef f;
  f.widthAndRequired = static_cast<uint8_t>(width);
  f.highLimit = ui::Real6::Of(1000);
  return f;
}

description::FieldDef Textual(int width) {
  description::FieldDef f;
  f.widthAndRequired = static_cast<uint8_t>(width);
  return f;
}

std::string Record(std::vector<description::FieldDef> fields, std::vector<std::string> values) {
  description::ScreenDef screen;
  screen.fields = std::move(fields);
  screen.fieldCount = static_cast<uint8_t>(screen.fields.size());
  data::ValueBuffer buffer{};
  for (size_t i = 0; i < values.size(); ++i) buffer[i + 1] = values[i];
  return FreeFormatRecord(screen, buffer);
}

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

TEST(RunCommands, ArgumentsAndEditorPath) {
  description::ProgramDescription d;
  d.dataExtension = "LDS";
  EXPECT_EQ(CalculationArgument(d, "C:\\DATA\\JOB"), "C:\\DATA\\JOB.LDS");
  EXPECT_EQ(EditArgument(d, "C:\\DATA\\JOB"), "C:\\DATA\\JOB.LDS");
  for (char kind : {'V', 'Y'}) {
    d.freeFormatKind = static_cast<uint8_t>(kind);
    EXPECT_EQ(CalculationArgument(d, "C:\\DATA\\JOB"), "C:\\DATA\\JOB.FRE");
    EXPECT_EQ(EditArgument(d, "C:\\DATA\\JOB"), "C:\\DATA\\JOB.LDS");
  }
  EXPECT_EQ(EditorPath("C:\\QEL"), "C:\\QEL\\SCRIBLET.COM");
  EXPECT_EQ(EditorPath(""), "\\SCRIBLET.COM");
  EXPECT_EQ(EditorPath("C:\\A-VERY-LONG\\HOME-DIRECTORY\\OF-THE-FAMILY").size(), kEditorPathCapacity);
}

}  // namespace
}  // namespace runs

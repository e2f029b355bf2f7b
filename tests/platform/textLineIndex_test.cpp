// A text file's line index gives the lines the text file reader reads.
#include "platform/textLineIndex.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/dosTextFile.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

TEST(TextLineIndexTest, TheLinesTheTextFileReads) {
  testing_support::TemporaryDirectory tree{"zerudaro-lines"};
  DosFileSystem files(ParseDriveMap("C=" + tree.Path()).Value());
  const std::string cases[] = {
      "A\r\nB\r\n", "A\nB\n", "A\rB\r", "A\r\nB", "A\r\r\nB", "A\n\rB", "\r\n", "", "\r", "\n\n\r\r",
      "A\r\nB\x1A" "C\r\n", "\x1A" "A", "A\r\x1A\n", std::string("A\0B\r\n", 5), std::string(9000, 'y') + "\rZ",
  };
  for (const std::string& bytes : cases) {
    std::ofstream(tree / "IN.TXT", std::ios::binary) << bytes;
    auto file = DosTextFile::OpenRead(files, "C:\\IN.TXT");
    ASSERT_TRUE(file);
    std::vector<std::string> read;
    while (auto line = file->ReadLine(100000)) read.push_back(*line);
    const auto index = TextLineIndex::Read(files, "C:\\IN.TXT");
    ASSERT_TRUE(index);
    std::vector<std::string> indexed;
    for (size_t i = 0; i < index->Count(); ++i) indexed.emplace_back(index->Line(i));
    EXPECT_EQ(indexed, read) << testing::PrintToString(bytes);
  }
  const auto missing = TextLineIndex::Read(files, "C:\\NONE.TXT");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error(), DosError::kFileNotFound);
}

}  // namespace
}  // namespace platform

// A text file's line index gives the lines the text file reader reads, in
// files of one block and of more, found as far as they are asked for, and
// stops at the number of lines asked for.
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
  constexpr size_t kBlock = TextLineIndex::kBlockBytes;
  const std::string cases[] = {
      "A\r\nB\r\n", "A\nB\n", "A\rB\r", "A\r\nB", "A\r\r\nB", "A\n\rB", "\r\n", "", "\r", "\n\n\r\r",
      "A\r\nB\x1A" "C\r\n", "\x1A" "A", "A\r\x1A\n", std::string("A\0B\r\n", 5), std::string(9000, 'y') + "\rZ",
      // Across the blocks the file is read in: a CR LF, a CR and a Ctrl-Z
      // on either side of a block's end, and a line longer than a block.
      std::string(kBlock - 1, 'a') + "\r\nB", std::string(kBlock - 1, 'a') + "\rB", std::string(kBlock - 2, 'a') + "\r\nB",
      std::string(kBlock, 'a') + "\nB\x1A" "C", std::string(kBlock - 1, 'a') + "\x1A", std::string(2 * kBlock + 7, 'x') + "\nY",
  };
  for (const std::string& bytes : cases) {
    std::ofstream(tree / "IN.TXT", std::ios::binary) << bytes;
    auto file = DosTextFile::OpenRead(files, "C:\\IN.TXT");
    ASSERT_TRUE(file);
    std::vector<std::string> read;
    while (auto line = file->ReadLine(100000)) read.push_back(*line);
    auto index = TextLineIndex::Open(files, "C:\\IN.TXT");
    ASSERT_TRUE(index);
    // Found as they are asked for, each line read from the file between
    // the searches.
    std::vector<std::string> indexed;
    for (size_t i = 0; index->Has(i); ++i) indexed.push_back(index->Line(i, 100000));
    EXPECT_EQ(indexed, read) << testing::PrintToString(bytes.substr(0, 40)) << " of " << bytes.size() << " bytes";
    EXPECT_EQ(index->Count(), read.size());
    if (!read.empty()) {
      EXPECT_EQ(index->Line(0, 3), read[0].substr(0, 3)) << "the first characters of a line";
    }
  }
  // Asked for at most a number of lines, it says whether there are more.
  struct LimitCase {
    std::string bytes;
    size_t most, count;
    bool more;
  };
  const LimitCase limits[] = {
      {"A\r\nB\r\n", 2, 2, false}, {"A\r\nB\r\nC", 2, 2, true}, {"A\r\nB\r\n\x1A" "C\r\n", 2, 2, false},
      {"A\rB\r\n", 1, 1, true},    {"A\r\n", 0, 0, true},         {"", 0, 0, false},
      {std::string(kBlock - 1, 'a') + "\r\n", 1, 1, false},
  };
  for (const LimitCase& c : limits) {
    std::ofstream(tree / "IN.TXT", std::ios::binary) << c.bytes;
    auto index = TextLineIndex::Open(files, "C:\\IN.TXT", c.most);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->Count(), c.count) << testing::PrintToString(c.bytes.substr(0, 20)) << " at most " << c.most;
    EXPECT_EQ(index->MoreLines(), c.more) << testing::PrintToString(c.bytes.substr(0, 20)) << " at most " << c.most;
  }
  const auto missing = TextLineIndex::Open(files, "C:\\NONE.TXT");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error(), DosError::kFileNotFound);
}

}  // namespace
}  // namespace platform

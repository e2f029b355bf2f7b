// Member files from their source: the 128-byte records where the choice list
// looks for them, and the faults of a source.
#include <gtest/gtest.h>

#include "inpc/memberFile.h"
#include "inpc/sourceTable.h"

namespace inpc_test {
namespace {

// Builds member files in memory and reads them back at fixed byte offsets, or feeds faulty sources
// to ReadMemberSource and checks the line and message it throws. Texts in the file are a length
// byte followed by that many characters, which Counted takes apart; numbers are two bytes, low
// byte first, read by Word.
std::string Counted(const std::vector<uint8_t>& file, size_t at) {
  return std::string(file.begin() + static_cast<long>(at) + 1, file.begin() + static_cast<long>(at) + 1 + file[at]);
}
int Word(const std::vector<uint8_t>& file, size_t at) { return file[at] | (file[at + 1] << 8); }

TEST(MemberFile, RecordsWhereTheListReadsThem) {
  std::string source = "title = \"WALLS\"\n";
  // A directory record takes eleven entries of 11 bytes, so twelve members are just enough to need
  // a second one.
  for (int i = 1; i <= 12; ++i) {
    source += "[[member]]\nname = \"M" + std::to_string(i) + "\"\ndescription = \"member number " + std::to_string(i) + "\"\n";
  }
  const auto file = inpc::WriteMemberFile(inpc::ReadMemberSource(source, "W.toml"));
  ASSERT_EQ(file.size(), (91u + 12u) * 128u);  // header, 90 directory records, 12 members
  EXPECT_EQ(Word(file, 0), 12);
  EXPECT_EQ(Counted(file, 33), "WALLS");
  // Member 12 is entry 1 of directory record 2; its record is 102.
  EXPECT_EQ(Counted(file, 128 * 1 + 11 * 10), "M11");
  EXPECT_EQ(Counted(file, 128 * 2), "M12");
  // The record number follows the name, which takes a length byte and up to eight characters.
  const int record = Word(file, 128 * 2 + 9);
  EXPECT_EQ(record, 102);
  // At offset 58, a length byte and the 69 characters allowed fill the record exactly: 58 + 1 + 69
  // = 128.
  EXPECT_EQ(Counted(file, 128 * static_cast<size_t>(record) + 58), "member number 12");
  EXPECT_EQ(file[128 * 2 + 11], 0);  // the next entry is empty
}

TEST(MemberFile, SourceFaults) {
  const struct {
    std::string source;
    uint32_t line;
    const char* message;
  } cases[] = {
      {"title = \"T\"\n", 1, "at least one [[member]]"},
      {"[[member]]\nname = \"TOOLONGNAME\"\n", 2, "over the capacity of 8"},
      {"[[member]]\nname = \"A/B\"\n", 2, "may not hold"},
      {"[[member]]\nname = \"A\\u001AB\"\n", 2, "may not hold"},
      {"[[member]]\nname = \"A\\rB\"\n", 2, "may not hold"},
      {"[[member]]\nname = \"A\\nB\"\n", 2, "may not hold"},
      {"[[member]]\nname = \"A\"\n[[member]]\nname = \"A\"\n", 4, "already a member"},
      {"[[member]]\nname = \"A\"\ndescription = \"" + std::string(70, 'x') + "\"\n", 3, "capacity of 69"},
      {"[[member]]\ndescription = \"no name\"\n", 1, "needs a name"},
      {"title = \"" + std::string(26, 'T') + "\"\n", 1, "capacity of 25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    try {
      inpc::ReadMemberSource(c.source, "M.toml");
      ADD_FAILURE() << "accepted";
    } catch (const inpc::SourceFailure& f) {
      EXPECT_EQ(f.error.line, c.line) << f.error.Text();
      EXPECT_NE(f.error.message.find(c.message), std::string::npos) << f.error.Text();
    }
  }
}

}  // namespace
}  // namespace inpc_test
